#include "gfx/text_edge.h"

#include <algorithm>
#include <cstdint>

namespace {

bool sameColour(const uint8_t* p, TColor c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; }

bool allChannelsDiffer(const uint8_t* p, TColor c) {
  return p[0] != c.r && p[1] != c.g && p[2] != c.b;
}

}  // namespace

void edgeBlendDraw(const TPicture& scratch, TPicture& target, TRect rect, TColor ink,
                   TColor edge) {
  if (rect.left > rect.right) std::swap(rect.left, rect.right);
  if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
  rect.right = std::min(rect.right, target.width());
  rect.bottom = std::min(rect.bottom, target.height());
  const int64_t w64 = static_cast<int64_t>(rect.right) - rect.left;
  const int64_t h64 = static_cast<int64_t>(rect.bottom) - rect.top;
  if (w64 <= 0 || h64 <= 0 || w64 > INT32_MAX || h64 > INT32_MAX || scratch.empty()) return;
  const int32_t w = static_cast<int32_t>(w64), h = static_cast<int32_t>(h64);
  // The neighbour rule looks at the scratch as laid on, so scale it first when needed.
  TPicture scaled;
  const TPicture* src = &scratch;
  if (scratch.width() != w || scratch.height() != h) {
    scaled.setSize(w, h);
    scaled.copyRect({0, 0, w, h}, scratch, {0, 0, scratch.width(), scratch.height()});
    src = &scaled;
  }
  const int32_t i0 = std::max(0, -rect.top), j0 = std::max(0, -rect.left);
  for (int32_t i = i0; i < h; ++i) {
    const uint8_t* row = src->row(i);
    uint8_t* d = target.row(rect.top + i);
    const bool inner_row = i > 0 && i < h - 1;
    for (int32_t j = j0; j < w; ++j) {
      const uint8_t* p = row + static_cast<size_t>(j) * 3;
      uint8_t* t = d + static_cast<size_t>(rect.left + j) * 3;
      if (!sameColour(p, kWhite)) std::copy_n(p, 3, t);
      if (!inner_row || j == 0 || j == w - 1 || !allChannelsDiffer(p, ink)) continue;
      const uint8_t* up = src->row(i - 1);
      const uint8_t* down = src->row(i + 1);
      if (sameColour(p - 3, ink) || sameColour(p + 3, ink) ||
          sameColour(up + static_cast<size_t>(j - 1) * 3, ink) ||
          sameColour(down + static_cast<size_t>(j + 1) * 3, ink)) {
        t[0] = edge.r;
        t[1] = edge.g;
        t[2] = edge.b;
      }
    }
  }
}
