#pragma once
// The title's states: the splash, the title picture, its menu, a new game and the load screen.
#include "flow/state_table.h"

TStep stateSplash(TFlowContext&);
TStep stateTitlePicture(TFlowContext&);
TStep stateTitleMenu(TFlowContext&);
TStep stateNewGame(TFlowContext&);
TStep stateContinue(TFlowContext&);
