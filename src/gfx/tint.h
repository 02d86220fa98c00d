#pragma once
// A colour laid over a rectangle at a given strength, for highlights and dimmed screens that
// must still show what lies under them.
#include <cstdint>

#include "gfx/picture.h"

// Each pixel of r (clipped to the picture) moves toward c by percent (0..100).
void tintRect(TPicture& picture, TRect r, TColor c, int32_t percent);

// One-pixel lines every step pixels from the origin of area, at the given strength.
void drawGridLines(TPicture& picture, TRect area, int32_t step_x, int32_t step_y, TColor c,
                   int32_t percent);
