// Removal: a room's corridors, or the room itself with its contents back in store.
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
#include "input/mode_hooks.h"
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

TStep stateDismantlePick(TFlowContext& c) {
  constexpr S self = S::kDismantlePick;
  int32_t cell = -1;
  if (!waitMapPick({dismantlePrompt(), kModePickRemovalRoom}, cell)) return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  const int32_t room = roomAtCell(cell);
  if (room < 0) return goTo(self);
  // The slot is all that passes to the removal menu; no room data changes until an entry is chosen
  // there.
  c.construction.room = room;
  c.construction.kind_came_last = false;
  return goTo(S::kRemovalMenu);
}

TStep stateRemovalMenu(TFlowContext& c) {
  constexpr S self = S::kRemovalMenu;
  // All six labels show; a side without a corridor is only disabled.
  showBuildMenu(removalLabels(), 5);
  // A separate copy of the labels is thinned out for the wait, while the full set stays drawn. An
  // emptied label is what disables an entry.
  std::vector<std::string> enabled = removalLabels();
  const TRoom& room = currentRoom(c.construction.room);
  for (int32_t d = 0; d < kSides; ++d)
    if (room.links[static_cast<size_t>(d)] == -1) enabled[static_cast<size_t>(d)].clear();
  int32_t choice = -1;
  {
    // The block ends the panel scope before anything is removed, so the highlight callback cannot
    // run on a room that is already gone. The slot is copied into the callback.
    const int32_t slot = c.construction.room;
    const TPanelScope panel(kModeRoomRemovalMenu, [slot](int32_t entry) {
      highlightLinks(back_picture, base_picture, entry, slot);
    });
    if (!waitBuildMenu(enabled, 5, kModeRoomRemovalMenu, choice)) return goTo(self);
  }
  // Entries below kSides are link indices, in the same order as the labels emptied above.
  if (choice >= 0 && choice < kSides) {
    removeCorridor(c.construction.room, choice);
    redrawMap();
    return goTo(S::kConstructionMenu);
  }
  if (choice == 4) {
    // A refusal returns to the construction menu, not to this one, leaving the room and its
    // corridors untouched.
    if (const std::string refusal = dismantleRefusal(c.construction.room); !refusal.empty()) {
      panelD(refusal);
      return goTo(S::kConstructionMenu);
    }
    dismantleRoom(c.construction.room);
    redrawMap();
    return goTo(S::kConstructionMenu);
  }
  if (choice == 5) return goTo(S::kConstructionMenu);
  return goTo(self);
}
