/*
 * Paints the dungeon frame from plain fills, the grey ground first because it covers the whole
 * picture, and writes single message lines into panel D.
 */
#include "screens/dungeon_screen.h"

#include "gfx/layout.h"
#include "gfx/text_draw.h"

void drawDungeonBackground(TPicture& picture) {
  picture.fill({0, 0, picture.width(), picture.height()}, kDungeonGrey);
  picture.fill(kFloorMapArea, kBlack);
  picture.fill(kDungeonPanelD, kBlack);
  picture.fill(kSideColumn, kBlack);
  picture.fill(kDungeonHeaderBox, kDungeonHeaderGrey);
}

void drawDungeonMessage(TPicture& picture, std::span<const std::string> lines, int32_t last,
                        int32_t i) {
  picture.fill(kDungeonPanelD, kBlack);
  picture.font = TFont{};
  picture.font.size = 15;
  picture.font.color = kWhite;
  // The panel is already cleared here, so an index outside the list, such as i = -2, leaves it
  // black.
  const int32_t line = i + 1;
  if (line < 0 || line > last || static_cast<size_t>(line) >= lines.size()) return;
  bm_textDraw(lines[static_cast<size_t>(line)], kDungeonPanelD, picture, picture.font);
}
