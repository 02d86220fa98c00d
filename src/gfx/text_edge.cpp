#include "gfx/text_edge.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/blend_rect.h"
#include "gfx/text_paint.h"

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;

uint64_t word(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The ink map as laid on: nearest-pixel scaled to w x h like the picture.
std::vector<uint8_t> scaledInk(const TTextScratch& scratch, int32_t w, int32_t h) {
  const int32_t sw = scratch.inkWidth(), sh = scratch.inkHeight();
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

std::vector<uint8_t> edgeLabels(const TTextScratch& scratch, int32_t w, int32_t h,
                                bool white_differs) {
  std::vector<uint8_t> labels = scaledInk(scratch, w, h);
  if (!white_differs) return labels;
  // The border rows and columns never take the edge. A row's edges are written once the row
  // is done, as 2, which the ink tests of the row below mask off (they keep bit 0 only).
  std::vector<uint8_t> edged(static_cast<size_t>(w), 0);
  for (int32_t i = 1; i + 1 < h; ++i) {
    const size_t at = static_cast<size_t>(i) * w;
    uint8_t* here = labels.data() + at;
    // Left, right, up-left and down-right: the outline leans to one diagonal. The flags are
    // 0 or 1 a byte, so eight pixels go at once in a 64-bit word. The row above already has
    // its edge labels (2), so only bit 0 of it is read as ink.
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
    for (j = 1; j + 1 < w; ++j) here[j] = static_cast<uint8_t>(here[j] | edged[j] << 1);
  }
  return labels;
}

void edgeBlendDraw(const TTextScratch& scratch, TPicture& target, TRect rect, TColor ink,
                   TColor edge) {
  rect = overlayRect(rect, target);
  const int64_t w64 = static_cast<int64_t>(rect.right) - rect.left;
  const int64_t h64 = static_cast<int64_t>(rect.bottom) - rect.top;
  if (w64 <= 0 || h64 <= 0 || w64 > INT32_MAX || h64 > INT32_MAX || scratch.ink.empty()) return;
  const int32_t w = static_cast<int32_t>(w64), h = static_cast<int32_t>(h64);
  const bool white_differs = ink.r != 255 && ink.g != 255 && ink.b != 255;
  paintLabels(edgeLabels(scratch, w, h, white_differs), w, h, target, rect.left, rect.top, ink,
              edge);
}
