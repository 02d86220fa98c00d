#include "gfx/text_edge.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/blend_rect.h"

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;

uint64_t word(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The ink map as laid on: nearest-pixel scaled to w x h like the picture.
std::vector<uint8_t> scaledInk(const TTextScratch& scratch, int32_t w, int32_t h) {
  const int32_t sw = scratch.picture.width(), sh = scratch.picture.height();
  if (sw == w && sh == h) return scratch.ink;
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y) {
    const size_t from = static_cast<size_t>(static_cast<int64_t>(y) * sh / h) * sw;
    for (int32_t x = 0; x < w; ++x)
      out[static_cast<size_t>(y) * w + x] =
          scratch.ink[from + static_cast<size_t>(static_cast<int64_t>(x) * sw / w)];
  }
  return out;
}

}  // namespace

void edgeBlendDraw(const TTextScratch& scratch, TPicture& target, TRect rect, TColor ink,
                   TColor edge) {
  rect = overlayRect(rect, target);
  const int64_t w64 = static_cast<int64_t>(rect.right) - rect.left;
  const int64_t h64 = static_cast<int64_t>(rect.bottom) - rect.top;
  if (w64 <= 0 || h64 <= 0 || w64 > INT32_MAX || h64 > INT32_MAX || scratch.picture.empty()) return;
  const int32_t w = static_cast<int32_t>(w64), h = static_cast<int32_t>(h64);
  const std::vector<uint8_t> is_ink = scaledInk(scratch, w, h);
  // The scratch holds white and ink only. Ink never differs from itself, so only white pixels
  // can take the edge, and only when no channel of the ink is 255.
  const bool white_differs = ink.r != 255 && ink.g != 255 && ink.b != 255;
  std::vector<uint8_t> edged(static_cast<size_t>(w), 0);
  const int32_t i0 = std::max(0, -rect.top), j0 = std::max(0, -rect.left);
  for (int32_t i = i0; i < h; ++i) {
    const size_t at = static_cast<size_t>(i) * w;
    const uint8_t* here = is_ink.data() + at;
    if (i == h - 1) {
      std::fill(edged.begin(), edged.end(), 0);  // the bottom border row
    } else if (white_differs && i > 0) {
      // Left, right, up-left and down-right: the outline leans to one diagonal. The flags are
      // 0 or 1 a byte, so eight pixels go at once in a 64-bit word.
      const uint8_t* up = here - w;
      const uint8_t* down = here + w;
      int32_t j = 1;
      for (; j + 9 <= w; j += 8) {
        const uint64_t v =
            ~word(here + j) & kOnes &
            (word(here + j - 1) | word(here + j + 1) | word(up + j - 1) | word(down + j + 1));
        std::memcpy(&edged[static_cast<size_t>(j)], &v, 8);
      }
      for (; j + 1 < w; ++j)
        edged[j] = (here[j] ^ 1) & (here[j - 1] | here[j + 1] | up[j - 1] | down[j + 1]);
    }
    uint8_t* d = target.row(rect.top + i);
    for (int32_t j = j0; j < w; ++j) {
      if (j + 8 <= w && (word(here + j) | word(&edged[static_cast<size_t>(j)])) == 0) {
        j += 7;  // nothing to draw in these eight
        continue;
      }
      if (!(here[j] | edged[j])) continue;
      const TColor c = here[j] ? ink : edge;
      uint8_t* t = d + static_cast<size_t>(rect.left + j) * 3;
      t[0] = c.r;
      t[1] = c.g;
      t[2] = c.b;
    }
  }
}
