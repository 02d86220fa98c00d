#pragma once
// Where the game's picture lands in the window, and how a window pixel maps back to a picture
// pixel. Pure arithmetic, shared by the window backend and its tests.
#include <cstdint>

struct TViewRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const TViewRect&, const TViewRect&) = default;
};

// The largest whole multiple of the picture that fits the output, centred (black bars around
// it); an output smaller than the picture shrinks it to fit, keeping its shape.
TViewRect fitView(int32_t out_w, int32_t out_h, int32_t pic_w, int32_t pic_h);

// The picture pixel under window pixel (wx, wy): rounded down, so every window pixel of one
// enlarged picture pixel gives that pixel. Outside the view the result lies outside the
// picture (negative, or at least its size), where no hit rectangle is.
void windowToPicture(const TViewRect& view, int32_t pic_w, int32_t pic_h, int32_t wx, int32_t wy,
                     int32_t& px, int32_t& py);
