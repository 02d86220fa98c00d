#pragma once
// The construction screens: the menu over the floor map, building rooms and corridors,
// removal, placing contents and stairs, equipment and the floor switch.
#include "flow/state_table.h"

TStep stateConstructionEnter(TFlowContext&);
TStep stateConstructionMenu(TFlowContext&);
TStep stateRoomKind(TFlowContext&);
TStep stateRoomPosition(TFlowContext&);
TStep stateCorridorFirst(TFlowContext&);
TStep stateCorridorSecond(TFlowContext&);
TStep stateDismantlePick(TFlowContext&);
TStep stateRemovalMenu(TFlowContext&);
TStep stateFurnishPick(TFlowContext&);
TStep statePlacementMenu(TFlowContext&);
TStep statePlaceTrap(TFlowContext&);
TStep statePlaceBox(TFlowContext&);
TStep statePlaceTreasure(TFlowContext&);
TStep statePlaceMonster(TFlowContext&);
TStep stateMonsterOrder(TFlowContext&);
TStep statePlaceStairs(TFlowContext&);
TStep stateEquipment(TFlowContext&);
