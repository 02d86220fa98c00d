/*
 * Shifts the colours of a rectangle in place. Each amount first becomes a table with the clamped
 * result for every channel value, and one pass over the cut rect then replaces each byte by its
 * table entry.
 */
#include <algorithm>
#include <array>

#include "gfx/effects.h"

namespace {

using TChannelTable = std::array<uint8_t, 256>;

// One table per channel turns the inner loop into three look-ups a pixel.
TChannelTable shiftTable(uint8_t amount, bool add) {
  TChannelTable t{};
  for (int32_t v = 0; v < 256; ++v) {
    // Worked out in 32 bits so it can leave the byte range before the clamp: 200 + 100 = 300 is
    // stored as 255, 30 - 50 = -20 as 0.
    const int32_t shifted = add ? v + amount : v - amount;
    t[static_cast<size_t>(v)] = static_cast<uint8_t>(std::clamp(shifted, 0, 255));
  }
  return t;
}

}  // namespace

bool bm_colorShift(TPicture& picture, TRect rect, uint8_t red, uint8_t green, uint8_t blue,
                   bool add, bool skip_white) {
  if (rect.left < 0 || rect.top < 0 || rect.right < 0 || rect.bottom < 0) return false;
  rect.right = std::min(rect.right, picture.width());
  rect.bottom = std::min(rect.bottom, picture.height());
  // An empty rect counts as success. Past here left < right, so p meets end exactly in steps of 3.
  if (rect.left >= rect.right || rect.top >= rect.bottom) return true;

  const TChannelTable tr = shiftTable(red, add);
  const TChannelTable tg = shiftTable(green, add);
  const TChannelTable tb = shiftTable(blue, add);
  for (int32_t y = rect.top; y < rect.bottom; ++y) {
    uint8_t* p = picture.row(y) + static_cast<size_t>(rect.left) * 3;
    uint8_t* const end = picture.row(y) + static_cast<size_t>(rect.right) * 3;
    for (; p != end; p += 3) {
      if (skip_white && p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
      p[0] = tr[p[0]];
      p[1] = tg[p[1]];
      p[2] = tb[p[2]];
    }
  }
  return true;
}
