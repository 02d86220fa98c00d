// Furnishing a room: its trap, its box and treasure, its monster and that monster's order, and
// stairs to the next floor.
#include <string>
#include <vector>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "flow/construction/construction_rules.h"
#include "flow/construction/construction_screen.h"
#include "flow/construction/construction_states.h"
#include "flow/construction/construction_texts.h"
#include "flow/construction/map_pick.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/dungeon_screen.h"
#include "screens/menu_screen.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

using S = TMainState;

// Chooses the room that the placement states work on. They all read the slot from the context, so
// it is stored only once the room has passed furnishRefusal.
TStep stateFurnishPick(TFlowContext& c) {
  constexpr S self = S::kFurnishPick;
  int32_t cell = -1;
  if (!waitMapPick({furnishPrompt(), kModePickPlacementRoom}, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  const int32_t room = roomAtCell(cell);
  if (room < 0) return goTo(self);
  if (const std::string refusal = furnishRefusal(room); !refusal.empty()) {
    panelD(refusal);
    return goTo(self);
  }
  c.construction.room = room;
  c.construction.kind_came_last = false;
  return goTo(S::kPlacementMenu);
}

// Each list state needs its list prepared here first: the names and the kinds behind them are set
// up before the state changes, and the list state only waits for an answer.
TStep statePlacementMenu(TFlowContext& c) {
  constexpr S self = S::kPlacementMenu;
  showBuildMenuWithLines(placementLabels(), 5, placementLines());
  drawRoomContents(back_picture, c.construction.room);
  int32_t choice = -1;
  if (!waitBuildMenu(placementLabels(), 5, kModePlacementMenu, choice)) return goTo(self);
  switch (choice) {
    case 0:
      setUpBuildList(c.construction, trapKindsInStore(), kListTraps, trapClosingLabel());
      return goTo(S::kPlaceTrap);
    case 1:
      setUpBuildList(c.construction, boxKindsInStore(), kListBoxes, boxClosingLabel());
      return goTo(S::kPlaceBox);
    case 2:
      // These entries are roster indices, not kinds, and placeMonster expects them so. The
      // assignment below must follow this call to have the last word on list_kind.
      setUpBuildList(c.construction, waitingMonsters(), kListMonsters, monsterClosingLabel());
      list_kind = kListBoxes;  // the monster list's panel is the card of its own input mode
      return goTo(S::kPlaceMonster);
    case 3:
      // Orders and stairs are checked before their states are entered, so stateMonsterOrder and
      // statePlaceStairs need no refusal of their own.
      if (const std::string refusal = orderRefusal(c.construction.room); !refusal.empty()) {
        panelD(refusal);
        return goTo(self);
      }
      return goTo(S::kMonsterOrder);
    case 4:
      if (const std::string refusal = stairsRefusal(c.construction.room); !refusal.empty()) {
        panelD(refusal);
        return goTo(self);
      }
      return goTo(S::kPlaceStairs);
    // No choice and the sixth entry both lead back to the room pick.
    case -1:
    case 5:
      return goTo(S::kFurnishPick);
    default:
      return goTo(self);
  }
}

TStep statePlaceTrap(TFlowContext& c) {
  constexpr S self = S::kPlaceTrap;
  const TListAnswer a = waitBuildList(c.construction, kModeCatalogList, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what != W::Item && a.what != W::Closing) return goTo(self);
  // The question comes before both disarming and replacing, since neither clearTrap nor setTrap
  // puts the old trap back in store.
  if (currentRoom(c.construction.room).trap != kNone) {
    bool stopped = false;
    // A no and a stopped question both return to the list, and the entry has to be chosen again.
    if (!askedYes(trapDiscardQuestion(), stopped)) return goTo(self);
  }
  if (a.what == W::Closing) {
    clearTrap(c.construction.room);
    messageWait(sj("罠を解除しました。(Please Click!!)"));
  } else {
    setTrap(c.construction.room, a.item);
    messageWait(sj("罠を仕掛けました。(Please Click!!)"));
  }
  redrawMap();
  return goTo(S::kPlacementMenu);
}

// Choosing a box only remembers it. The stock changes in statePlaceTreasure, so going back from
// the treasure list leaves box and treasure counts as they were.
TStep statePlaceBox(TFlowContext& c) {
  constexpr S self = S::kPlaceBox;
  const TListAnswer a = waitBuildList(c.construction, kModeCatalogList, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what == W::Closing) {
    returnBox(c.construction.room);
    redrawMap();
    messageWait(sj("お宝を戻しました。(Please Click!!)"));
    return goTo(S::kPlacementMenu);
  }
  if (a.what != W::Item) return goTo(self);
  c.construction.chosen_box = a.item;
  // The empty closing label goes with the false in statePlaceTreasure's wait: this list has no
  // closing entry.
  setUpBuildList(c.construction, treasuresInStore(), kListTreasures, {});
  return goTo(S::kPlaceTreasure);
}

TStep statePlaceTreasure(TFlowContext& c) {
  constexpr S self = S::kPlaceTreasure;
  const TListAnswer a = waitBuildList(c.construction, kModeCatalogList, false);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what != W::Item) return goTo(self);
  c.construction.chosen_treasure = a.item;
  // placeBox first returns a treasure already in the room together with its box, so no separate
  // return is needed here.
  placeBox(c.construction.room, c.construction.chosen_box, a.item);
  redrawMap();
  messageWait(sj("お宝を配置しました。(Please Click!!)"));
  return goTo(S::kPlacementMenu);
}

TStep statePlaceMonster(TFlowContext& c) {
  constexpr S self = S::kPlaceMonster;
  const TListAnswer a = waitBuildList(c.construction, kModeMonsterPlacement, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what == W::Closing) {
    returnMonster(c.construction.room);
    redrawMap();
    messageWait(sj("モンスターを戻しました。(Please Click!!)"));
    return goTo(S::kPlacementMenu);
  }
  if (a.what != W::Item) return goTo(self);
  // The size is checked here because placeMonster itself accepts any valid roster entry.
  if (const std::string refusal = monsterRefusal(c.construction.room, a.item); !refusal.empty()) {
    messageWait(refusal);
    return goTo(self);
  }
  placeMonster(c.construction.room, a.item);
  redrawMap();
  messageWait(sj("モンスターを配置しました。(Please Click!!)"));
  return goTo(S::kPlacementMenu);
}

TStep stateMonsterOrder(TFlowContext& c) {
  constexpr S self = S::kMonsterOrder;
  const int32_t m = currentRoom(c.construction.room).monster;
  // Has to come before the label lookup, which uses m as an index into the roster.
  if (m >= hut.count) return goTo(S::kPlacementMenu);  // no monster: nothing to order
  const std::vector<std::string> labels =
      orderLabels(hut.monsters[static_cast<size_t>(m)].friendship);
  showBuildMenuWithLines(labels, 5, orderLines());
  int32_t choice = -1;
  if (!waitBuildMenu(labels, 5, kModeMonsterOrder, choice)) return goTo(self);
  // An empty label marks an order the monster does not take at its present friendship; choosing
  // one shows the menu again.
  if (choice >= 0 && choice < static_cast<int32_t>(kOrders) &&
      !labels[static_cast<size_t>(choice)].empty()) {
    setOrder(c.construction.room, choice);
    messageWait(sj("命令を変更しました。(Please Click!!)"));
    return goTo(S::kPlacementMenu);
  }
  if (choice == 5) return goTo(S::kPlacementMenu);
  return goTo(self);
}

TStep statePlaceStairs(TFlowContext& c) {
  constexpr S self = S::kPlaceStairs;
  bool stopped = false;
  // A stopped question asks again, while a plain no gives up and returns to the menu.
  if (!askedYes(stairsQuestion(), stopped)) return goTo(stopped ? self : S::kPlacementMenu);
  buildStairs(c.construction.room);
  redrawMap();
  // Brings the redrawn map into the back picture before the message waits for its click.
  back_picture.copyRect(kFloorMapArea, base_picture, kFloorMapArea);
  messageWait(sj("階段を配置しました。(Please Click!!)"));
  return goTo(S::kPlacementMenu);
}
