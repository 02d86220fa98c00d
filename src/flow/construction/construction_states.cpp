// The construction menu over the floor map, its floor switch and the hero's equipment.
#include "flow/construction/construction_costs.h"
#include "flow/construction/construction_states.h"

#include <string>
#include <vector>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "flow/construction/construction_rules.h"
#include "flow/construction/construction_screen.h"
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

// Entering starts on floor 0. The map is drawn over the background in base_picture before the
// slide, which needs the finished picture, and the later menus copy that same picture.
TStep stateConstructionEnter(TFlowContext&) {
  dungeon.floor = 0;
  drawDungeonBackground(base_picture);
  redrawMap();
  bm_slideDraw(base_picture, back_picture, 3, 60, kWholeScreen, back_picture);
  return goTo(S::kConstructionMenu);
}

// Refusals, the floor switch and a right click return to this same state, which draws the menu
// again from base_picture.
TStep stateConstructionMenu(TFlowContext& c) {
  constexpr S self = S::kConstructionMenu;
  showBuildMenuWithLines(constructionLabels(), 6, constructionHoverLines());
  int32_t choice = -1;
  if (!waitBuildMenu(constructionLabels(), 6, kModeConstructionMenu, choice)) return goTo(self);
  switch (choice) {
    case 0:
      page_list.clear();
      // Only kinds with builds left are listed, so a row is not a kind number: if just kinds 1 and
      // 4 have builds, they are rows 0 and 1. pickRoomKind takes the row, so both must count in
      // the same order.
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
      // No first room is chosen yet; a room from an earlier corridor must not remain.
      c.construction.corridor_room = -1;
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
      // Filled here and not in stateEquipment, which re-enters itself while the list is open;
      // filling it there would reset the page to 0 each time.
      setUpBuildList(c.construction, treasuresInStore(), kListTreasures, equipmentClosingLabel());
      return goTo(S::kEquipment);
    case 5:
      switchFloor();
      // base_picture still holds the old floor's map until this runs.
      redrawMap();
      return goTo(self);
    case 6:
      return goTo(S::kDayStatus);
    default:
      return goTo(self);
  }
}

// Anything but an item, the closing entry or the way back waits on the same list again.
TStep stateEquipment(TFlowContext& c) {
  constexpr S self = S::kEquipment;
  const TListAnswer a = waitBuildList(c.construction, kModeCatalogList, true);
  using W = TListAnswer::What;
  if (a.what == W::Back) return goTo(S::kConstructionMenu);
  if (a.what == W::Closing) {
    unequip();
    messageWait(sj("装備を外しました。(Please Click!!)"));
    return goTo(S::kConstructionMenu);
  }
  if (a.what != W::Item) return goTo(self);
  // The equipment changes before the message, so the change stands however that wait ends.
  equipTreasure(a.item);
  messageWait(equippedMessage(a.item));
  return goTo(S::kConstructionMenu);
}
