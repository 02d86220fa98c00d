// The construction screens. Every change of rooms or contents rebuilds the grid (the rules do)
// and redraws the current floor's map into base_picture, which every screen here starts from.
#include "flow/construction/construction_states.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "flow/construction/construction_rules.h"
#include "flow/construction/construction_texts.h"
#include "flow/construction/map_pick.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/dungeon_screen.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

using S = TMainState;

void showBase() { back_picture.copyRect(kWholeScreen, base_picture, kWholeScreen); }

void redrawMap() { drawFloorMap(base_picture, currentFloor()); }

// A refusal or a confirmation in panel D; true when the player clicked it away.
bool panelD(const std::string& text) { return dungeonMessageWait(text); }

void setLines(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < message_lines.size(); ++i)
    message_lines[i] = i < lines.size() ? lines[i] : std::string();
}

// A side menu over the map with its labels and the money and floor box; entries past last and
// those with empty labels stay disabled.
void showMenu(const std::vector<std::string>& labels, int32_t last) {
  showBase();
  drawSideLabels(back_picture, labels, last);
  drawBuildHeader(back_picture);
}

// The same with hover lines in panel D (line 0 shown until the pointer rests on an entry).
void showMenuWithLines(const std::vector<std::string>& labels, int32_t last,
                       const std::vector<std::string>& lines) {
  showMenu(labels, last);
  setLines(lines);
  drawDungeonMessage(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                     -1);
}

// A menu wait: the entry chosen, -1 for a right click; false when the program stopped.
bool waitMenu(const std::vector<std::string>& labels, int32_t last, int32_t mode, int32_t& choice) {
  presentPicture(back_picture);
  enterSideMenu(labels, last);
  if (!WaitChoice(mode)) return false;
  choice = menuChoice();
  return true;
}

// The map picks: every cell enabled and labelled by its column and row for the runner, the
// prompt in panel D. Gives the cell, -1 for a right click; false when the program stopped.
bool waitMapPick(const std::string& prompt, int32_t mode, int32_t& cell) {
  showBase();
  drawBuildHeader(back_picture);
  const std::array<std::string, 1> lines{prompt};
  drawDungeonMessage(back_picture, lines, 0, -1);
  presentPicture(back_picture);
  enterCellRects();
  std::vector<std::string> labels(kFloorCells);
  for (int32_t c = 0; c < kFloorCells; ++c) {
    const TCell at = cellOf(c);
    labels[static_cast<size_t>(c)] =
        "c" + std::to_string(at.column) + " r" + std::to_string(at.row);
  }
  setHitLabels(cell_rects.data(), labels);
  cell_ok = false;
  setWaitText(prompt);
  if (!WaitChoice(mode)) return false;
  cell = choice_index;
  return true;
}

// The paged lists of placing and equipment: page_list holds the names of c.listed, then the
// closing entry when there is one.
void setUpList(TConstructionContext& c, std::vector<int32_t> listed, int32_t kind,
               const std::string& closing) {
  c.listed = std::move(listed);
  page_list.clear();
  for (int32_t k : c.listed) {
    switch (kind) {
      case kListTraps:
        page_list.push_back(trap_table[static_cast<size_t>(k)].name);
        break;
      case kListBoxes:
        page_list.push_back(box_table[static_cast<size_t>(k)].name);
        break;
      case kListTreasures:
        page_list.push_back(item_table[static_cast<size_t>(k)].name);
        break;
      default:
        page_list.push_back(hut.monsters[static_cast<size_t>(k)].name);
        break;
    }
  }
  if (!closing.empty()) page_list.push_back(closing);
  list_kind = kind;
  list_page = 0;
}

struct TListAnswer {
  enum class What { Stopped, Again, Back, Item, Closing };
  What what = What::Again;
  int32_t item = -1;  // the kind or roster entry of an Item
};

TListAnswer waitList(const TConstructionContext& c, int32_t mode, bool has_closing) {
  setPageLabels();
  const std::vector<std::string> labels(side_labels.begin(), side_labels.end());
  showMenu(labels, 8);
  int32_t choice = -1;
  if (!waitMenu(labels, 8, mode, choice)) return {TListAnswer::What::Stopped};
  switch (choice) {
    case 6:
      list_page = std::max(0, list_page - 1);
      return {};
    case 7:
      ++list_page;
      return {};
    case 8:
      return {TListAnswer::What::Back};
    default:
      break;
  }
  const int32_t n = listItemOf(choice);
  if (n < 0) return {};
  if (n < static_cast<int32_t>(c.listed.size()))
    return {TListAnswer::What::Item, c.listed[static_cast<size_t>(n)]};
  if (has_closing && n == static_cast<int32_t>(c.listed.size()))
    return {TListAnswer::What::Closing};
  return {};
}

// A yes/no question in panel M: true for yes (left or middle button).
bool askedYes(const std::string& question, bool& stopped) {
  stopped = !messageWait(question);
  return !stopped && choice_index != -1;
}

}  // namespace

TStep stateConstructionEnter(TFlowContext&) {
  dungeon.floor = 0;
  drawDungeonBackground(base_picture);
  redrawMap();
  bm_slideDraw(base_picture, back_picture, 3, 60, kWholeScreen, back_picture);
  return goTo(S::kConstructionMenu);
}

TStep stateConstructionMenu(TFlowContext& c) {
  constexpr S self = S::kConstructionMenu;
  showMenuWithLines(constructionLabels(), 6, constructionLines());
  int32_t choice = -1;
  if (!waitMenu(constructionLabels(), 6, kModeConstructionMenu, choice)) return goTo(self);
  switch (choice) {
    case 0:
      page_list.clear();
      for (int32_t k = 0; k < static_cast<int32_t>(kRoomKinds); ++k)
        if (stock.room_builds[static_cast<size_t>(k)] > 0)
          page_list.push_back(room_kind_table[static_cast<size_t>(k)].name);
      list_page = 0;
      return goTo(S::kRoomKind);
    case 1:
      if (const std::string refusal = corridorRefusal(); !refusal.empty()) {
        panelD(refusal);
        return goTo(self);
      }
      corridor_room = -1;
      return goTo(S::kCorridorFirst);
    case 2:
      if (const std::string refusal = removalRefusal(); !refusal.empty()) {
        panelD(refusal);
        return goTo(self);
      }
      return goTo(S::kDismantlePick);
    case 3:
      return goTo(S::kFurnishPick);
    case 4:
      setUpList(c.construction, treasuresInStore(), kListTreasures, equipmentClosingLabel());
      return goTo(S::kEquipment);
    case 5:
      switchFloor();
      redrawMap();
      return goTo(self);
    case 6:
      return goTo(S::kDayStatus);
    default:
      return goTo(self);
  }
}

TStep stateRoomKind(TFlowContext&) {
  constexpr S self = S::kRoomKind;
  setPageLabels();
  const std::vector<std::string> labels(side_labels.begin(), side_labels.end());
  showMenu(labels, 8);
  int32_t choice = -1;
  if (!waitMenu(labels, 8, kModeRoomKindChoice, choice)) return goTo(self);
  switch (choice) {
    case 6:
      list_page = std::max(0, list_page - 1);
      return goTo(self);
    case 7:
      ++list_page;
      return goTo(self);
    case 8:
      return goTo(S::kConstructionMenu);
    default:
      break;
  }
  const int32_t k = listItemOf(choice);
  if (k < 0) return goTo(self);
  const TKindPick pick = pickRoomKind(k);
  if (!pick.refusal.empty()) {
    panelD(pick.refusal);
    return goTo(self);
  }
  if (pick.kind < 0) return goTo(self);
  room_index = pick.kind;
  cell_ok = false;
  return goTo(S::kRoomPosition);
}

TStep stateRoomPosition(TFlowContext&) {
  constexpr S self = S::kRoomPosition;
  int32_t cell = -1;
  if (!waitMapPick(buildSitePrompt(), kModePickBuildSite, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  // The pick only takes cells where the preview found room; a room that no longer fits is
  // neither built nor paid for.
  if (!buildRoom(room_index, cell)) return goTo(self);
  redrawMap();
  return goTo(S::kConstructionMenu);
}

TStep stateCorridorFirst(TFlowContext&) {
  constexpr S self = S::kCorridorFirst;
  int32_t cell = -1;
  if (!waitMapPick(corridorFirstPrompt(), kModePickCorridorRoom, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  const int32_t room = roomAtCell(cell);
  // A room without a free side stays picked, so the next pick refuses it without a word.
  corridor_room = room;
  if (const std::string refusal = linkFirstRefusal(room); !refusal.empty()) {
    panelD(refusal);
    return goTo(self);
  }
  showBase();
  highlightRoom(back_picture, base_picture, cell);
  base_picture.copyRect(kWholeScreen, back_picture, kWholeScreen);
  return goTo(S::kCorridorSecond);
}

TStep stateCorridorSecond(TFlowContext& c) {
  constexpr S self = S::kCorridorSecond;
  int32_t cell = -1;
  if (!waitMapPick(corridorSecondPrompt(), kModePickCorridorRoom, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) {
    corridor_room = -1;
    return goTo(S::kConstructionMenu);
  }
  c.construction.corridor_room2 = roomAtCell(cell);
  if (const std::string refusal = linkSecondRefusal(corridor_room, c.construction.corridor_room2);
      !refusal.empty()) {
    panelD(refusal);
    return goTo(self);
  }
  linkRooms(corridor_room, c.construction.corridor_room2);
  corridor_room = -1;
  redrawMap();
  return goTo(S::kConstructionMenu);
}

TStep stateDismantlePick(TFlowContext&) {
  constexpr S self = S::kDismantlePick;
  int32_t cell = -1;
  if (!waitMapPick(dismantlePrompt(), kModePickRemovalRoom, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  const int32_t room = roomAtCell(cell);
  if (room < 0) return goTo(self);
  room_index = room;
  return goTo(S::kRemovalMenu);
}

TStep stateRemovalMenu(TFlowContext&) {
  constexpr S self = S::kRemovalMenu;
  // All six labels show; a side without a corridor is only disabled.
  showMenu(removalLabels(), 5);
  std::vector<std::string> enabled = removalLabels();
  const TRoom& room = currentRoom(room_index);
  for (int32_t d = 0; d < kSides; ++d)
    if (room.links[static_cast<size_t>(d)] == -1) enabled[static_cast<size_t>(d)].clear();
  int32_t choice = -1;
  if (!waitMenu(enabled, 5, kModeRoomRemovalMenu, choice)) return goTo(self);
  if (choice >= 0 && choice < kSides) {
    removeCorridor(room_index, choice);
    redrawMap();
    return goTo(S::kConstructionMenu);
  }
  if (choice == 4) {
    if (const std::string refusal = dismantleRefusal(room_index); !refusal.empty()) {
      panelD(refusal);
      return goTo(S::kConstructionMenu);
    }
    dismantleRoom(room_index);
    redrawMap();
    return goTo(S::kConstructionMenu);
  }
  if (choice == 5) return goTo(S::kConstructionMenu);
  return goTo(self);
}

TStep stateFurnishPick(TFlowContext&) {
  constexpr S self = S::kFurnishPick;
  int32_t cell = -1;
  if (!waitMapPick(furnishPrompt(), kModePickPlacementRoom, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  const int32_t room = roomAtCell(cell);
  if (room < 0) return goTo(self);
  if (const std::string refusal = furnishRefusal(room); !refusal.empty()) {
    panelD(refusal);
    return goTo(self);
  }
  room_index = room;
  return goTo(S::kPlacementMenu);
}

TStep statePlacementMenu(TFlowContext& c) {
  constexpr S self = S::kPlacementMenu;
  showMenuWithLines(placementLabels(), 5, placementLines());
  drawRoomContents(back_picture, room_index);
  int32_t choice = -1;
  if (!waitMenu(placementLabels(), 5, kModePlacementMenu, choice)) return goTo(self);
  switch (choice) {
    case 0:
      setUpList(c.construction, trapKindsInStore(), kListTraps, trapClosingLabel());
      return goTo(S::kPlaceTrap);
    case 1:
      setUpList(c.construction, boxKindsInStore(), kListBoxes, boxClosingLabel());
      return goTo(S::kPlaceBox);
    case 2:
      setUpList(c.construction, waitingMonsters(), kListMonsters, monsterClosingLabel());
      list_kind = kListBoxes;  // the monster list's panel is the card of its own input mode
      return goTo(S::kPlaceMonster);
    case 3:
      if (const std::string refusal = orderRefusal(room_index); !refusal.empty()) {
        panelD(refusal);
        return goTo(self);
      }
      return goTo(S::kMonsterOrder);
    case 4:
      if (const std::string refusal = stairsRefusal(room_index); !refusal.empty()) {
        panelD(refusal);
        return goTo(self);
      }
      return goTo(S::kPlaceStairs);
    case -1:
    case 5:
      return goTo(S::kFurnishPick);
    default:
      return goTo(self);
  }
}

TStep statePlaceTrap(TFlowContext& c) {
  constexpr S self = S::kPlaceTrap;
  const TListAnswer a = waitList(c.construction, kModeCatalogList, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what != W::Item && a.what != W::Closing) return goTo(self);
  if (currentRoom(room_index).trap != kNone) {
    bool stopped = false;
    if (!askedYes(trapDiscardQuestion(), stopped)) return goTo(self);
  }
  if (a.what == W::Closing) {
    clearTrap(room_index);
    messageWait(sj("罠を解除しました。(Please Click!!)"));
  } else {
    setTrap(room_index, a.item);
    messageWait(sj("罠を仕掛けました。(Please Click!!)"));
  }
  redrawMap();
  return goTo(S::kPlacementMenu);
}

TStep statePlaceBox(TFlowContext& c) {
  constexpr S self = S::kPlaceBox;
  const TListAnswer a = waitList(c.construction, kModeCatalogList, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what == W::Closing) {
    returnBox(room_index);
    redrawMap();
    messageWait(sj("お宝を戻しました。(Please Click!!)"));
    return goTo(S::kPlacementMenu);
  }
  if (a.what != W::Item) return goTo(self);
  c.construction.chosen_box = a.item;
  setUpList(c.construction, treasuresInStore(), kListTreasures, {});
  return goTo(S::kPlaceTreasure);
}

TStep statePlaceTreasure(TFlowContext& c) {
  constexpr S self = S::kPlaceTreasure;
  const TListAnswer a = waitList(c.construction, kModeCatalogList, false);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what != W::Item) return goTo(self);
  c.construction.chosen_treasure = a.item;
  placeBox(room_index, c.construction.chosen_box, a.item);
  redrawMap();
  messageWait(sj("お宝を配置しました。(Please Click!!)"));
  return goTo(S::kPlacementMenu);
}

TStep statePlaceMonster(TFlowContext& c) {
  constexpr S self = S::kPlaceMonster;
  const TListAnswer a = waitList(c.construction, kModeMonsterPlacement, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kPlacementMenu);
  if (a.what == W::Closing) {
    returnMonster(room_index);
    redrawMap();
    messageWait(sj("モンスターを戻しました。(Please Click!!)"));
    return goTo(S::kPlacementMenu);
  }
  if (a.what != W::Item) return goTo(self);
  if (const std::string refusal = monsterRefusal(room_index, a.item); !refusal.empty()) {
    messageWait(refusal);
    return goTo(self);
  }
  placeMonster(room_index, a.item);
  redrawMap();
  messageWait(sj("モンスターを配置しました。(Please Click!!)"));
  return goTo(S::kPlacementMenu);
}

TStep stateMonsterOrder(TFlowContext&) {
  constexpr S self = S::kMonsterOrder;
  const int32_t m = currentRoom(room_index).monster;
  if (m >= hut.count) return goTo(S::kPlacementMenu);  // no monster: nothing to order
  const std::vector<std::string> labels =
      orderLabels(hut.monsters[static_cast<size_t>(m)].friendship);
  showMenuWithLines(labels, 5, orderLines());
  int32_t choice = -1;
  if (!waitMenu(labels, 5, kModeMonsterOrder, choice)) return goTo(self);
  if (choice >= 0 && choice < static_cast<int32_t>(kOrders) &&
      !labels[static_cast<size_t>(choice)].empty()) {
    setOrder(room_index, choice);
    messageWait(sj("命令を変更しました。(Please Click!!)"));
    return goTo(S::kPlacementMenu);
  }
  if (choice == 5) return goTo(S::kPlacementMenu);
  return goTo(self);
}

TStep statePlaceStairs(TFlowContext&) {
  constexpr S self = S::kPlaceStairs;
  bool stopped = false;
  if (!askedYes(stairsQuestion(), stopped)) return goTo(stopped ? self : S::kPlacementMenu);
  buildStairs(room_index);
  redrawMap();
  back_picture.copyRect(kFloorMapArea, base_picture, kFloorMapArea);
  messageWait(sj("階段を配置しました。(Please Click!!)"));
  return goTo(S::kPlacementMenu);
}

TStep stateEquipment(TFlowContext& c) {
  constexpr S self = S::kEquipment;
  const TListAnswer a = waitList(c.construction, kModeCatalogList, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kConstructionMenu);
  if (a.what == W::Closing) {
    unequip();
    messageWait(sj("装備を外しました。(Please Click!!)"));
    return goTo(S::kConstructionMenu);
  }
  if (a.what != W::Item) return goTo(self);
  equipTreasure(a.item);
  messageWait(equippedMessage(a.item));
  return goTo(S::kConstructionMenu);
}
