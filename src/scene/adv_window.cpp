/*
 * Fills a picture from the frame last presented, or from a fallback picture when there is no
 * usable frame.
 */
#include "scene/adv_window.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

void advWindowImage(TPicture& out, const TPicture& fallback) {
  int32_t w = 0, h = 0;
  const uint8_t* frame = platformInstalled() ? platform().presentedFrame(w, h) : nullptr;
  if (frame == nullptr || w <= 0 || h <= 0) {
    // out and fallback may be the same picture, which then already holds the result.
    if (&out != &fallback) out.copyRect({0, 0, out.width(), out.height()}, fallback,
                                        {0, 0, out.width(), out.height()});
    return;
  }
  // Copies only the overlap of the two sizes; the source still advances by the full frame width w.
  const int32_t cw = std::min(w, out.width()), ch = std::min(h, out.height());
  for (int32_t y = 0; y < ch; ++y)
    std::memcpy(out.row(y), frame + static_cast<size_t>(y) * w * 3, static_cast<size_t>(cw) * 3);
}
