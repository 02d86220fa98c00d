#pragma once
// An animation strip walked across the screen, one frame every 20 ms through WaitTime.
#include <cstdint>

#include "gfx/anim_strip.h"

// Walks the strip to (x, y) in `steps` frames of 20 ms, sharing the steps out over the
// sequence. False when no sequence is set or the program stopped.
bool bm_animPlay(TAnimStrip& strip, TPicture& target, const TPicture& background, int32_t x,
                 int32_t y, int32_t steps);
