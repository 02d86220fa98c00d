#pragma once
// A colour laid over a rectangle at a given strength, for highlights and dimmed screens that
// must still show what lies under them; and the plain frames of the enhanced look's panels.
#include <cstdint>

#include "gfx/picture.h"

// Each pixel of r (clipped to the picture) moves toward c by percent (0..100).
void tintRect(TPicture& picture, TRect r, TColor c, int32_t percent);

// The enhanced look's panels: a brass frame on a dark ground.
inline constexpr TColor kPanelFrame{170, 135, 80};
inline constexpr TColor kPanelDark{28, 24, 34};

// A one-pixel frame along the inside of r, and the same around a filled ground.
void drawFrame(TPicture& picture, TRect r, TColor edge);
void fillFramed(TPicture& picture, TRect r, TColor edge, TColor ground);

// One-pixel lines every step pixels from the origin of area, at the given strength.
void drawGridLines(TPicture& picture, TRect area, int32_t step_x, int32_t step_y, TColor c,
                   int32_t percent);
