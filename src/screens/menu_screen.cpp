/*
 * Draws what the menu screens have in common: the background, the side labels and the message
 * line. The block functions fix the font and area of a text, and the drawing functions use the
 * same blocks. The background must be drawn first, as it fills the whole picture.
 */
#include "screens/menu_screen.h"

#include "gfx/blend.h"
#include "gfx/effects.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "input/hit_rect.h"
#include "platform/data_files.h"
#include "platform/files.h"

namespace {

TFont whiteFont(int32_t size) {
  TFont f;
  f.size = size;
  f.color = kWhite;
  return f;
}

}  // namespace

TTextBlock sideLabelBlock(size_t i, const std::string& label) {
  return {label, kSideMenuRects[i], whiteFont(17), true, {}};
}

TTextBlock messagePanelBlock(const std::string& line) {
  return {line, kMessagePanel, whiteFont(17), false, {}};
}

void drawMenuBackground(TPicture& picture, int32_t character, int32_t background, TColor colour) {
  picture.fill({0, 0, picture.width(), picture.height()}, colour);

  TPicture scratch;
  if (bm_picLoad(base_folder + kPic2Pack, background, scratch) && !scratch.empty())
    picture.copyRect(kBackgroundArea, scratch, {0, 0, scratch.width(), scratch.height()});
  // Emptied so that nothing of the background picture is left in scratch for the second load.
  scratch = TPicture();
  if (bm_picLoad(base_folder + kPic1Pack, character, scratch) && !scratch.empty())
    bm_blendDraw(scratch, picture, kCharacterArea, true, 100);

  // The shifts work on pixels already drawn, so they must follow both pictures.
  bm_colorShift(picture, kCentralPanel, 190, 190, 190, false, false);
  bm_colorShift(picture, kSideColumn, 190, 190, 190, false, false);
  bm_colorShift(picture, kMessagePanel, 255, 255, 255, false, false);
}

void drawSideLabels(TPicture& picture, std::span<const std::string> labels, int32_t last) {
  picture.font = whiteFont(17);
  // The loop stops at the smallest of three limits: last, the nine menu entries and the labels
  // given.
  for (int32_t i = 0; i <= last && i < 9 && static_cast<size_t>(i) < labels.size(); ++i) {
    const std::string& label = labels[static_cast<size_t>(i)];
    if (label.empty()) continue;
    drawTextBlock(picture, sideLabelBlock(static_cast<size_t>(i), label));
  }
}

void drawMessagePanel(TPicture& picture, std::span<const std::string> lines, int32_t last,
                      int32_t i) {
  // Clearing comes before the range check, so an entry without a line still erases the previous
  // text.
  picture.fill(kMessagePanel, kBlack);
  picture.font = whiteFont(17);
  const int32_t line = i + 1;
  if (line < 0 || line > last || static_cast<size_t>(line) >= lines.size()) return;
  drawTextBlock(picture, messagePanelBlock(lines[static_cast<size_t>(line)]));
}
