/*
 * Finds the first line of a text that does not show whole and says why. blockCut lays the lines
 * out as the drawing does, takes each line's mask and tests its ink against the box, then against
 * the gauges. Only ink counts, so blank margins of a mask may hang outside.
 */
#include "gfx/text_fit.h"

#include <algorithm>
#include <vector>

#include "gfx/text_layout.h"
#include "gfx/text_masks.h"

namespace {

// The ink's bounding box in the mask: the first and last inked rows, the last inked column;
// right is -1 when there is no ink.
struct TInkBox {
  int32_t top = -1, right = -1, bottom = -1;
};

TInkBox inkBox(const TTextMask& mask) {
  TInkBox box;
  for (int32_t row = 0; row < mask.height; ++row)
    for (int32_t col = 0; col < mask.width; ++col)
      if (mask.ink[static_cast<size_t>(row) * mask.width + col]) {
        if (box.top < 0) box.top = row;
        box.right = std::max(box.right, col);
        // Rows are scanned downwards, so the latest inked row is the lowest.
        box.bottom = row;
      }
  return box;
}

// Cut when the ink of the line placed at y reaches a gauge's rows left of the gauge's end.
TTextCut gaugeCut(const TTextMask& mask, int32_t y, const TTextBlock& block) {
  const TInkBox ink = inkBox(mask);
  if (ink.right < 0) return {};
  // Gauges are in screen coordinates, so the line's place in the rect is moved by the rect's
  // corner.
  const int32_t top = block.rect.top + y + ink.top, bottom = block.rect.top + y + ink.bottom;
  const int32_t right = block.rect.left + ink.right;
  // Ink bounds are inclusive, gauge right and bottom exclusive. For gauge rows 20..30, ink ending
  // at row 20 touches and ink starting at row 30 does not. The line is taken to span from the
  // rect's left edge to its last ink.
  for (const TRect& g : block.gauges)
    if (top < g.bottom && bottom >= g.top && right >= g.left && block.rect.left < g.right)
      return {true, 0,
              "its figures run to x " + std::to_string(right + 1) + ", under the gauge at " +
                  std::to_string(g.left) + ".." + std::to_string(g.right)};
  return {};
}

}  // namespace

TTextCut linesLeftOut(size_t shown, size_t line) {
  return {true, line, "the box shows " + std::to_string(shown) + " lines; this one is not drawn"};
}

TTextCut inkCut(const TTextMask& mask, int32_t x, int32_t y, int32_t box_width,
                int32_t box_height) {
  const TInkBox ink = inkBox(mask);
  if (ink.right < 0) return {};
  // ink.right is the last inked column itself: in a box 270 wide, 269 fits, while 270 is cut and
  // reported as 271 pixels.
  if (x + ink.right >= box_width)
    return {true, 0,
            "it is " + std::to_string(x + ink.right + 1) + " pixels wide; the box is " +
                std::to_string(box_width)};
  if (y + ink.bottom >= box_height)
    return {true, 0,
            "it reaches " + std::to_string(y + ink.bottom + 1) + " pixels down; the box is " +
                std::to_string(box_height) + " high"};
  return {};
}

TTextCut textCutIn(const std::string& text, TRect rect, const TFont& font, TLineStart start) {
  // With no gauges in the block, only the box tests can fail.
  return blockCut({text, rect, font, {}}, start);
}

TTextCut blockCut(const TTextBlock& block, TLineStart start) {
  const std::vector<std::string> lines = textLines(block.text);
  // Both lists split the text at the same "\r", so index i means the same line in each; placed may
  // end sooner, at the box's bottom.
  const std::vector<TPlacedLine> placed = placeLines(block.text, block.rect, block.font, start);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= placed.size()) {
      // An empty line below the box loses nothing, but a later one with text still counts.
      if (lines[i].empty()) continue;
      return linesLeftOut(placed.size(), i);
    }
    const TTextMask& mask = *lineMask(block.font, placed[i].text);
    // x is 0 because layoutText puts each line at the rect's left edge; the leading blank is
    // already part of the placed text.
    TTextCut cut = inkCut(mask, 0, placed[i].y, block.rect.width(), block.rect.height());
    if (!cut.cut) cut = gaugeCut(mask, placed[i].y, block);
    if (cut.cut) {
      // The two checks know only one mask and leave line at 0, so the index is filled in here.
      cut.line = i;
      return cut;
    }
  }
  return {};
}
