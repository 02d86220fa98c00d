/*
 * Makes the callbacks that draw for the entry under the pointer. Each returned lambda gets the
 * entry index, -1 for none, and passes it to a drawing routine. Lists and pictures are globals
 * read at the time of the call; only spare_kind is fixed when the panel is made.
 */
#include "screens/mode_panels.h"

#include "gfx/screen.h"
#include "input/input_modes.h"
#include "screens/catalog_list.h"
#include "screens/catalog_panel.h"
#include "screens/dungeon_screen.h"
#include "screens/hut_summary.h"
#include "screens/menu_screen.h"
#include "screens/monster_card.h"
#include "screens/room_panels.h"
#include "screens/screen_texts.h"

namespace {

// The lines are read when the pointer moves, not when the panel is made: a screen may set its
// lines after it hands the panel over.
int32_t lastLine() { return static_cast<int32_t>(message_lines.size()) - 1; }

}  // namespace

TModePanel messageLinesPanel() {
  return [](int32_t i) { drawMessagePanel(back_picture, message_lines, lastLine(), i); };
}

TModePanel destinationLinesPanel() {
  return [](int32_t i) {
    drawMessagePanel(back_picture, message_lines, lastLine(),
                     hoverLine(kModeDestinationList, i) - 1);
  };
}

TModePanel dungeonLinesPanel() {
  return [](int32_t i) { drawDungeonMessage(back_picture, message_lines, lastLine(), i); };
}

TModePanel catalogListPanel() {
  return [](int32_t i) { drawCatalogPanel(back_picture, base_picture, list_kind, i); };
}

TModePanel knowledgeListPanel() {
  return [](int32_t i) { drawKnowledgePanel(back_picture, base_picture, i); };
}

TModePanel roomKindListPanel() {
  return [](int32_t i) { drawRoomKindPanel(back_picture, i); };
}

TModePanel waitingMonsterPanel() {
  // The spare kind 0 is never drawn here, since a waiting-only search gives a slot below hut.count
  // or -1.
  return [](int32_t i) { drawMonsterCard(back_picture, base_picture, i, true, 0); };
}

TModePanel rosterPanel(int32_t spare_kind) {
  return [spare_kind](int32_t i) {
    drawMonsterCard(back_picture, base_picture, i, false, spare_kind);
  };
}

TModePanel monsterListPanel() {
  return [](int32_t i) {
    if (i == -1)
      drawHutSummary();
    else
      drawMonsterCard(back_picture, base_picture, i, false, 0);
  };
}
