/*
 * Reverses a picture in place by swapping pixels or whole rows from both ends towards the middle;
 * with an odd count the middle one stays put.
 */
#include <algorithm>

#include "gfx/effects.h"

void bm_mirror(TPicture& picture, bool left_right) {
  const int32_t w = picture.width(), h = picture.height();
  if (picture.empty()) return;
  if (left_right) {
    for (int32_t y = 0; y < h; ++y) {
      uint8_t* r = picture.row(y);
      for (int32_t a = 0, b = w - 1; a < b; ++a, --b)
        std::swap_ranges(r + a * 3, r + a * 3 + 3, r + b * 3);
    }
    return;
  }
  for (int32_t a = 0, b = h - 1; a < b; ++a, --b)
    std::swap_ranges(picture.row(a), picture.row(a) + picture.stride(), picture.row(b));
}
