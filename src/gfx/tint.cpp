/*
 * Blends or fills rectangles in a picture: grid lines are one-pixel tints that rely on tintRect
 * for clipping, while frames are opaque fills.
 */
#include "gfx/tint.h"

#include <algorithm>

namespace {
// The division drops the fraction toward zero: 200 toward 50 at 50 percent gives 125, but 10
// toward 13 at 30 percent stays 10.
uint8_t mix(uint8_t from, uint8_t to, int32_t percent) {
  return static_cast<uint8_t>(from + (static_cast<int32_t>(to) - from) * percent / 100);
}
}  // namespace

void tintRect(TPicture& picture, TRect r, TColor c, int32_t percent) {
  const int32_t left = std::max(0, r.left), right = std::min(picture.width(), r.right);
  const int32_t top = std::max(0, r.top), bottom = std::min(picture.height(), r.bottom);
  if (left >= right || top >= bottom) return;
  // Beyond 0..100 mix would overshoot c and could wrap in its byte.
  percent = std::clamp(percent, 0, 100);
  for (int32_t y = top; y < bottom; ++y) {
    uint8_t* row = picture.rowSpan(y, left, right);
    for (int32_t x = left; x < right; ++x) {
      uint8_t* p = row + static_cast<size_t>(x) * 3;
      p[0] = mix(p[0], c.r, percent);
      p[1] = mix(p[1], c.g, percent);
      p[2] = mix(p[2], c.b, percent);
    }
  }
}

void drawGridLines(TPicture& picture, TRect area, int32_t step_x, int32_t step_y, TColor c,
                   int32_t percent) {
  // A step of zero would never end the loops below.
  if (step_x <= 0 || step_y <= 0) return;
  for (int32_t x = area.left; x < area.right; x += step_x)
    tintRect(picture, {x, area.top, x + 1, area.bottom}, c, percent);
  // Crossings are tinted twice: 0 toward 200 at 50 percent becomes 100, then 150.
  for (int32_t y = area.top; y < area.bottom; y += step_y)
    tintRect(picture, {area.left, y, area.right, y + 1}, c, percent);
}

void drawFrame(TPicture& picture, TRect r, TColor edge) {
  picture.fill({r.left, r.top, r.right, r.top + 1}, edge);
  picture.fill({r.left, r.bottom - 1, r.right, r.bottom}, edge);
  picture.fill({r.left, r.top, r.left + 1, r.bottom}, edge);
  picture.fill({r.right - 1, r.top, r.right, r.bottom}, edge);
}

void fillFramed(TPicture& picture, TRect r, TColor edge, TColor ground) {
  picture.fill(r, ground);
  // Comes after the ground, which covers the edge pixels too.
  drawFrame(picture, r, edge);
}
