// The text-window layout of "@outstring" and "@select": line i at y = L div 3 + i x L, where
// L is the height of "Ｏ"; glyph pixels take the font colour and nothing else changes.
#include "scene/adv_run.h"
#include "scene/adv_text.h"

void ADVdrawText(const std::string& text, TRect rect, TPicture& picture, const TFont& font) {
  // White is the key of the put, so pure white text draws nothing (as "@font" avoids it).
  if (font.color == kWhite || rect.width() <= 0 || rect.height() <= 0) return;
  const int32_t pitch = advLetterHeight(font);
  // Line by line, and only the lines the box shows.
  size_t start = 0;
  for (int32_t i = 0; start < text.size(); ++i) {
    const int64_t y = pitch / 3 + int64_t{i} * pitch;
    if (y >= rect.height() - font.size || (i > 0 && pitch <= 0)) break;
    size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    const TTextMask mask = advLineMask(font, text.substr(start, end - start), rect.width());
    advDrawMask(picture, mask, rect.left, rect.top + static_cast<int32_t>(y), font.color, rect);
    start = end + 1;
  }
}
