#include <algorithm>

#include "gfx/text_draw.h"

void bm_gaugeDraw(TPicture& picture, int32_t& value, int32_t maximum, TRect rect, TColor background,
                  TColor fill) {
  if (maximum <= 0) maximum = 1;
  value = std::clamp(value, 0, maximum);
  const int32_t w = rect.width();
  if (w <= 0) return;  // nothing to draw, and the pitch below would divide by zero
  // The smallest divisor that brings the maximum within one pixel per unit, at most 22.
  int32_t k = 1;
  if (maximum > w) {
    for (int i = 0; i < 21; ++i)
      if (maximum / k > w) ++k;
  }
  const int32_t h = maximum / k;
  const int32_t pitch = w / h;
  const int32_t r = w % h;
  const int32_t rest = r - static_cast<int32_t>(static_cast<int64_t>(r) * (value / k) / h);
  if (value == maximum) {
    picture.fill(rect, fill);
  } else if (value == 0) {
    picture.fill(rect, background);
  } else {
    picture.fill(rect, background);
    const int64_t start = rect.left + static_cast<int64_t>((maximum - value) / k) * pitch + rest;
    picture.fill({static_cast<int32_t>(std::min<int64_t>(start, rect.right)), rect.top, rect.right,
                  rect.bottom},
                 fill);
  }
}
