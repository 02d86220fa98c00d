#include "screens/mode_panels.h"

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "input/mode_hooks.h"
#include "screens/catalog_list.h"
#include "screens/catalog_panel.h"
#include "screens/hut_summary.h"
#include "screens/menu_screen.h"
#include "screens/monster_card.h"
#include "screens/room_panels.h"
#include "screens/screen_texts.h"
#include "state/game_state.h"

void installMenuPanels() {
  const auto lines = [](int32_t i) {
    drawMessagePanel(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                     i);
  };
  setModePanel(1, lines);
  setModePanel(2, lines);
  // The destination lists: line i for entries 0..6, the prompt of line 8 otherwise.
  setModePanel(4, [](int32_t i) {
    drawMessagePanel(back_picture, message_lines, static_cast<int32_t>(message_lines.size()) - 1,
                     hoverLine(4, i) - 1);
  });
  setModePanel(5, lines);
  setModePanel(3, [](int32_t i) { drawCatalogPanel(back_picture, base_picture, list_kind, i); });
  setModePanel(6, [](int32_t i) { drawKnowledgePanel(back_picture, base_picture, i); });
  setModePanel(8, [](int32_t i) { drawRoomKindPanel(back_picture, i); });
  setModePanel(11, [](int32_t i) { drawMonsterCard(back_picture, base_picture, i, true, 0); });
  setModePanel(13, [](int32_t i) {
    drawMonsterCard(back_picture, base_picture, i, false, spare_monster_kind);
  });
  setModePanel(14, [](int32_t i) {
    if (i == -1)
      drawHutSummary();
    else
      drawMonsterCard(back_picture, base_picture, i, false, 0);
  });
}
