/*
 * Draws text plain or outlined. Both ways try laidTextPaint first and lay the text out themselves
 * only when it returns nothing. drawTextBlock picks between them from the block's flag.
 */
#include "gfx/text_draw.h"

#include "gfx/blend.h"
#include "gfx/blend_rect.h"
#include "gfx/text_edge.h"
#include "gfx/text_layout.h"
#include "gfx/text_paint.h"
#include "text/cp932.h"

void bm_textDraw(const std::string& text, TRect rect, TPicture& picture, TFont& font,
                 TLineStart start) {
  // Comes before any layout because white is the key colour of the copy: pure white ink would
  // vanish with the ground. It runs even for empty text, so the caller's font changes then too.
  keepTextVisible(font);
  if (text.empty()) return;
  const TRect landing = overlayRect(rect, picture);
  if (const auto runs = laidTextPaint(text, rect, font, start, landing, false)) {
    paintText(*runs, picture, rect.left, rect.top, font.color, font.color);
    return;
  }
  if (rect.width() > 0 && rect.height() > 0 && landing == rect) {
    // Unscaled, the white-keyed copy sets exactly the ink.
    const TTextScratch ink = layoutText(text, rect, font, start, TScratchParts::InkOnly);
    paintLabels(ink.ink, ink.width, ink.height, picture, rect.left, rect.top, font.color,
                font.color);
    return;
  }
  // Here the rect was changed by overlayRect or has no area, so the full scratch picture goes
  // through the general blend.
  const TTextScratch scratch = layoutText(text, rect, font, start);
  bm_blendDraw(scratch.picture, picture, rect, true, 100);
}

void bm_edgeTextDraw(const std::string& text, TRect rect, TPicture& picture, TFont& font,
                     TColor edge) {
  keepTextVisible(font);
  if (text.empty()) return;
  if (const auto runs = laidTextPaint(text, rect, font, TLineStart::AfterBlank,
                                      overlayRect(rect, picture), true)) {
    paintText(*runs, picture, rect.left, rect.top, font.color, edge);
    return;
  }
  const TTextScratch scratch = layoutText(text, rect, font, TLineStart::AfterBlank,
                                          TScratchParts::InkOnly);
  edgeBlendDraw(scratch, picture, rect, font.color, edge);
}

void drawTextBlock(TPicture& picture, const TTextBlock& block) {
  // Drawing with the picture's copy lets the white adjustment change that font and leaves the
  // const block alone.
  picture.font = block.font;
  if (block.outlined)
    bm_edgeTextDraw(block.text, block.rect, picture, picture.font, kBlack);
  else
    bm_textDraw(block.text, block.rect, picture, picture.font);
}

// Looks at one byte only, so position must be the start of a character: a CP932 trail byte can
// have a lead byte's value. Positions outside the text give 1.
int32_t bm_charLen(const std::string& text, int32_t position) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) return 1;
  return isLeadByte(static_cast<unsigned char>(text[static_cast<size_t>(position) - 1])) ? 2 : 1;
}
