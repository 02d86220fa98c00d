#pragma once
// The top of a day: the day's status screen, the day menu and its save command.
#include "flow/state_table.h"

TStep stateDayStatus(TFlowContext&);
TStep stateDayMenu(TFlowContext&);
TStep stateSave(TFlowContext&);
