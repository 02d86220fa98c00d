#pragma once
// The information menu and its lists of goods and monsters.
#include "flow/state_table.h"

TStep stateInformationMenu(TFlowContext&);
TStep stateGoodsList(TFlowContext&);
TStep stateMonsterList(TFlowContext&);
