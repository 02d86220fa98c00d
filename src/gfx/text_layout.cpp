#include "gfx/text_layout.h"

#include "gfx/text_masks.h"

void keepTextVisible(TFont& font) {
  if (font.color == kWhite) font.color = TColor{250, 250, 250};
}

TTextScratch layoutText(const std::string& text, TRect rect, const TFont& font) {
  TTextScratch out;
  TPicture& scratch = out.picture;
  scratch.setSize(rect.width(), rect.height());
  scratch.font = font;
  scratch.fill({0, 0, scratch.width(), scratch.height()}, kWhite);
  out.ink.assign(static_cast<size_t>(scratch.width()) * static_cast<size_t>(scratch.height()), 0);
  // Small fonts are ordinary text on the white ground, large ones filled glyph outlines
  // without a ground; with binary glyphs both leave ink of the font colour on white, and
  // differ only in their line spacing.
  const bool large = font.size >= 19;
  const int32_t advance = large ? fullWidthOHeight(font) + 10 : font.size + 5;
  int32_t y = 5;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\r', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    if (y < scratch.height() - font.size) {
      const auto mask = lineMask(font, " " + text.substr(start, end - start));
      drawMask(scratch, 0, y, *mask, font.color, &out.ink);
    }
    y += advance;
    if (last) break;
    start = end + 1;
  }
  return out;
}
