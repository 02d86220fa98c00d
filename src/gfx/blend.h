#pragma once
// The overlay primitive every picture routine uses: lay source, scaled to rect, onto target
// at percent opacity (0..255), pure white optionally transparent.
#include <cstdint>

#include "gfx/picture.h"

void bm_blendDraw(const TPicture& source, TPicture& target, TRect rect, bool white_transparent,
                  int32_t percent);
