#pragma once
// The trader's states: the arrival, the shop menu, its lists and the deals.
#include "flow/state_table.h"

TStep stateTraderArrive(TFlowContext&);
TStep stateShopMenu(TFlowContext&);
TStep stateListSetUp(TFlowContext&);
TStep stateList(TFlowContext&);
TStep stateBuyBox(TFlowContext&);
TStep stateBuyTrap(TFlowContext&);
TStep stateBuyTreasure(TFlowContext&);
TStep stateSellMonster(TFlowContext&);
TStep stateSellTreasure(TFlowContext&);
