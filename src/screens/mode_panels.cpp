/*
 * Registers one drawing function per input mode, each taking the hovered entry's index. The
 * functions draw into back_picture and capture nothing: texts, list kind and spare monster are
 * read from globals when a panel is drawn, so one installation serves later screens with other
 * contents.
 */
#include "screens/mode_panels.h"

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "input/input_modes.h"
#include "input/mode_hooks.h"
#include "screens/catalog_list.h"
#include "screens/catalog_panel.h"
#include "screens/dungeon_screen.h"
#include "screens/hut_summary.h"
#include "screens/menu_screen.h"
#include "screens/monster_card.h"
#include "screens/room_panels.h"
#include "screens/screen_texts.h"
#include "state/game_state.h"

void installMenuPanels() {
  const auto lines = [](int32_t i) {
    // The last index comes from the array's full size, so an entry whose message was left empty
    // draws an empty line, not an older one.
    drawMessagePanel(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                     i);
  };
  setModePanel(kModeDayMenu, lines);
  setModePanel(kModeShopMenu, lines);
  // The destination lists: line i for entries 0..6, the prompt of line 8 otherwise.
  setModePanel(kModeDestinationList, [](int32_t i) {
    drawMessagePanel(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                     hoverLine(kModeDestinationList, i) - 1);
  });
  setModePanel(kModeMentorServices, lines);
  // The construction menus show their lines in the dungeon screen's panel D.
  const auto dungeon_lines = [](int32_t i) {
    drawDungeonMessage(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                       i);
  };
  setModePanel(kModeConstructionMenu, dungeon_lines);
  setModePanel(kModePlacementMenu, dungeon_lines);
  setModePanel(kModeMonsterOrder, dungeon_lines);
  setModePanel(kModeCatalogList,
               [](int32_t i) { drawCatalogPanel(back_picture, base_picture, list_kind, i); });
  setModePanel(kModeMentorKnowledge,
               [](int32_t i) { drawKnowledgePanel(back_picture, base_picture, i); });
  setModePanel(kModeRoomKindChoice, [](int32_t i) { drawRoomKindPanel(back_picture, i); });
  // Counts only monsters that lie in no room, so the index stays inside the roster and the spare
  // kind 0 is not used.
  setModePanel(kModeMonsterPlacement,
               [](int32_t i) { drawMonsterCard(back_picture, base_picture, i, true, 0); });
  setModePanel(kModeRosterList, [](int32_t i) {
    drawMonsterCard(back_picture, base_picture, i, false, spare_monster_kind);
  });
  setModePanel(kModeMonsterList, [](int32_t i) {
    // No hovered entry brings back the hut's summary instead of an empty card area.
    if (i == -1)
      drawHutSummary();
    else
      drawMonsterCard(back_picture, base_picture, i, false, 0);
  });
}
