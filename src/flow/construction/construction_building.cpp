// Building: a new room of a kind the hero knows, and a corridor between two rooms.
#include <string>
#include <vector>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "dungeon/room_placement.h"
#include "flow/construction/construction_costs.h"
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

// Takes one list entry and turns it into a room kind. Every path that does not settle the choice
// returns the state itself, so the menu is set up again on the next step.
TStep stateRoomKind(TFlowContext& c) {
  constexpr S self = S::kRoomKind;
  setPageLabels();
  const std::vector<std::string> labels(side_labels.begin(), side_labels.end());
  showBuildMenu(labels, 8);
  int32_t choice = -1;
  if (!waitBuildMenu(labels, 8, kModeRoomKindChoice, choice)) return goTo(self);
  const TListPick entry = pickInList(choice);
  if (entry.what == TListPick::What::Back) return goTo(S::kConstructionMenu);
  if (entry.what != TListPick::What::Item) return goTo(self);
  const TKindPick pick = pickRoomKind(entry.item);
  // The refusal is tested before the kind, because pickRoomKind may return a valid kind together
  // with a refusal.
  if (!pick.refusal.empty()) {
    panelD(pick.refusal);
    return goTo(self);
  }
  // No refusal and no kind means the entry matched no buildable kind; the list simply shows again.
  if (pick.kind < 0) return goTo(self);
  c.construction.placing_kind = pick.kind;
  // Makes the dump's room_index report placing_kind instead of the room slot.
  c.construction.kind_came_last = true;
  cell_ok = false;
  return goTo(S::kRoomPosition);
}

// Nothing is paid until buildRoom succeeds, so leaving the pick costs neither money nor a build.
TStep stateRoomPosition(TFlowContext& c) {
  constexpr S self = S::kRoomPosition;
  int32_t cell = -1;
  const int32_t kind = c.construction.placing_kind;
  // The -1 excludes no room from the pick. The lambda holds its own copy of the kind for the
  // preview.
  const TMapPickRequest pick{buildSitePromptWithPrice(kind), kModePickBuildSite, -1,
                             [kind](int32_t at) {
                               previewRoom(back_picture, base_picture, at, kind);
                             }};
  if (!waitMapPick(pick, cell)) return goTo(self);
  // afterMapPick answers with the state it was given when the pick stands; another answer leads
  // back to the menu here. The other map picks use the same test.
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  // The pick only takes cells where the preview found room; a room that no longer fits is
  // neither built nor paid for.
  if (!buildRoom(c.construction.placing_kind, cell)) return goTo(self);
  redrawMap();
  return goTo(S::kConstructionMenu);
}

TStep stateCorridorFirst(TFlowContext& c) {
  constexpr S self = S::kCorridorFirst;
  int32_t cell = -1;
  if (!waitMapPick({corridorPromptWithPrice(corridorFirstPrompt()), kModePickCorridorRoom,
                    c.construction.corridor_room},
                   cell))
    return goTo(self);
  if (afterMapPick(cell, self) != self) return goTo(S::kConstructionMenu);
  const int32_t room = roomAtCell(cell);
  // A room without a free side stays picked, so the next pick refuses it without a word.
  c.construction.corridor_room = room;
  // The room is judged only after it is stored, and the second state starts from that stored
  // value.
  if (const std::string refusal = linkFirstRefusal(room); !refusal.empty()) {
    panelD(refusal);
    return goTo(self);
  }
  backFromBase();
  highlightRoom(back_picture, base_picture, cell);
  // The highlighted picture becomes the new base, so whatever is restored from the base during the
  // second pick keeps the first room marked.
  base_picture.copyRect(kWholeScreen, back_picture, kWholeScreen);
  return goTo(S::kCorridorSecond);
}

// Completes the corridor begun in stateCorridorFirst. A refused second room keeps the first one
// picked, while leaving or linking resets it to -1, so that the next first pick excludes no room.
TStep stateCorridorSecond(TFlowContext& c) {
  constexpr S self = S::kCorridorSecond;
  int32_t cell = -1;
  if (!waitMapPick({corridorPromptWithPrice(corridorSecondPrompt()), kModePickCorridorRoom,
                    c.construction.corridor_room},
                   cell))
    return goTo(self);
  if (afterMapPick(cell, self) != self) {
    c.construction.corridor_room = -1;
    return goTo(S::kConstructionMenu);
  }
  c.construction.corridor_room2 = roomAtCell(cell);
  if (const std::string refusal =
          linkSecondRefusal(c.construction.corridor_room, c.construction.corridor_room2);
      !refusal.empty()) {
    panelD(refusal);
    return goTo(self);
  }
  // linkRooms tests neither free links nor money, so the refusal checks have to come first.
  linkRooms(c.construction.corridor_room, c.construction.corridor_room2);
  c.construction.corridor_room = -1;
  redrawMap();
  return goTo(S::kConstructionMenu);
}
