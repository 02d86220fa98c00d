#pragma once
// Picture effects that do not wait for the window: two in-place pixel operations and the fade,
// which sleeps between its frames without handling events.
#include <cstdint>

#include "gfx/picture.h"

// Adds (add) or subtracts each amount to or from every pixel of rect, clamping at 0 and 255.
// skip_white leaves pure white pixels alone. Right and bottom are cut to the picture; a rect
// with a negative coordinate changes nothing and gives false.
bool bm_colorShift(TPicture& picture, TRect rect, uint8_t red, uint8_t green, uint8_t blue,
                   bool add, bool skip_white);

// left_right reverses every row; otherwise the row order is reversed.
void bm_mirror(TPicture& picture, bool left_right);

// Mode 1 fades picture in over rect of target (white transparent); mode 0 cross-fades rect of
// target to the background's content. Frames are 20 ms apart and no event is handled between
// them, so clicks wait until the fade is over.
void bm_fadeDraw(const TPicture& picture, TPicture& target, int32_t mode, int32_t steps, TRect rect,
                 const TPicture& background);
