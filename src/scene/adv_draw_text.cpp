// The text-window layout of "@outstring" and "@select": line i at y = L div 3 + i x L, where
// L is the height of "Ｏ"; glyph pixels take the font colour and nothing else changes.
#include "scene/adv_run.h"
#include "scene/adv_text.h"

void ADVdrawText(const std::string& text, TRect rect, TPicture& picture, const TFont& font) {
  // White is the key of the put, so pure white text draws nothing (as "@font" avoids it).
  if (font.color == kWhite || rect.width() <= 0 || rect.height() <= 0) return;
  const std::vector<std::string> lines = advTextLines(text);
  const std::vector<int32_t> tops = advWindowLineTops(rect, font, lines.size());
  // Line by line, and only the lines the box shows.
  for (size_t i = 0; i < tops.size(); ++i) {
    const TTextMask mask = advLineMask(font, lines[i], rect.width());
    advDrawMask(picture, mask, rect.left, rect.top + tops[i], font.color, rect);
  }
}
