/*
 * Maps between window and picture coordinates: fitView places the picture, and windowToPicture
 * uses that rectangle to go back. Products are taken in 64 bits.
 */
#include "platform/view_geometry.h"

#include <algorithm>

namespace {

// C++ division truncates towards zero; this rounds down, so -1 / 2 gives -1, not 0. Otherwise
// pixels just left of the view would hit picture column 0.
int32_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return static_cast<int32_t>((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
}

}  // namespace

TViewRect fitView(int32_t out_w, int32_t out_h, int32_t pic_w, int32_t pic_h) {
  if (pic_w <= 0 || pic_h <= 0 || out_w <= 0 || out_h <= 0) return {0, 0, pic_w, pic_h};
  // A 640x480 picture in 1500x1000 gives min(2, 2) = 2: 1280x960 at (110, 20).
  const int32_t whole = std::min(out_w / pic_w, out_h / pic_h);
  int32_t w = pic_w * whole, h = pic_h * whole;
  if (whole == 0) {
    // Shrink: the side that runs out first sets the size.
    if (static_cast<int64_t>(out_w) * pic_h <= static_cast<int64_t>(out_h) * pic_w) {
      w = out_w;
      h = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(pic_h) * out_w / pic_w));
    } else {
      h = out_h;
      w = std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(pic_w) * out_h / pic_h));
    }
  }
  return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

void windowToPicture(const TViewRect& view, int32_t pic_w, int32_t pic_h, int32_t wx, int32_t wy,
                     int32_t& px, int32_t& py) {
  if (view.w <= 0 || view.h <= 0) {
    px = wx;
    py = wy;
    return;
  }
  px = floorDiv(static_cast<int64_t>(wx - view.x) * pic_w, view.w);
  py = floorDiv(static_cast<int64_t>(wy - view.y) * pic_h, view.h);
}
