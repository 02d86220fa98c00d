#include "gfx/text_fit.h"

#include <algorithm>
#include <vector>

#include "gfx/text_layout.h"
#include "gfx/text_masks.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

TTextCut inkCut(const TTextMask& mask, int32_t x, int32_t y, int32_t box_width,
                int32_t box_height) {
  int32_t right = -1, bottom = -1;
  for (int32_t row = 0; row < mask.height; ++row)
    for (int32_t col = 0; col < mask.width; ++col)
      if (mask.ink[static_cast<size_t>(row) * mask.width + col]) {
        right = std::max(right, col);
        bottom = row;
      }
  if (right < 0) return {};
  if (x + right >= box_width)
    return {true, 0,
            "it is " + std::to_string(x + right + 1) + " pixels wide; the box is " +
                std::to_string(box_width)};
  if (y + bottom >= box_height)
    return {true, 0,
            "it reaches " + std::to_string(y + bottom + 1) + " pixels down; the box is " +
                std::to_string(box_height) + " high"};
  return {};
}

TTextCut textCutIn(const std::string& text, TRect rect, const TFont& font) {
  const std::vector<std::string> lines = linesOf(text);
  const std::vector<TPlacedLine> placed = placeLines(text, rect, font);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= placed.size()) {
      if (lines[i].empty()) continue;
      return {true, i, "the box shows " + std::to_string(placed.size()) + " lines; this one is not drawn"};
    }
    TTextCut cut = inkCut(*lineMask(font, placed[i].text), 0, placed[i].y, rect.width(),
                          rect.height());
    if (cut.cut) {
      cut.line = i;
      return cut;
    }
  }
  return {};
}
