// The text-window layout of "@outstring" and "@select": line i at y = L div 3 + i x L, where
// L is the height of "Ｏ"; glyph pixels take the font colour and nothing else changes.
#include "scene/adv_run.h"
#include "scene/adv_text.h"

void ADVdrawText(const std::string& text, TRect rect, TPicture& picture, const TFont& font) {
  // White is the key of the put, so pure white text draws nothing (as "@font" avoids it).
  if (font.color == kWhite || rect.width() <= 0 || rect.height() <= 0) return;
  const int32_t pitch = advLetterHeight(font);
  const std::vector<std::string> lines = advTextLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t y = pitch / 3 + static_cast<int32_t>(i) * pitch;
    if (y >= rect.height() - font.size) break;
    advDrawMask(picture, advLineMask(font, lines[i]), rect.left, rect.top + y, font.color, rect);
  }
}
