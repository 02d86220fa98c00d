#include <algorithm>

#include "fx/effects.h"
#include "gfx/deferred_frames.h"
#include "gfx/effects.h"
#include "gfx/present.h"
#include "input/handlers.h"
#include "input/waits.h"

bool bm_flash(const TPicture& picture, int32_t steps, bool add, TColor colour) {
  // The flash cannot be clicked away: the mouse is off, and back on along every way out.
  const THandlerScope mouse_off({});
  // Fewer than one step would divide by zero; one step flashes nothing.
  steps = std::max(steps, 1);
  const int32_t r = colour.r / steps, g = colour.g / steps, b = colour.b / steps;
  const int32_t peak = steps / 2;
  const TRect whole{0, 0, picture.width(), picture.height()};

  TPicture frame;  // one scratch picture for the whole flash
  TDeferredFrames frames;
  // Up to the peak and back down, the peak shown twice.
  for (int32_t i = 0; i < 2 * (peak + 1); ++i) {
    const int32_t k = i <= peak ? i : 2 * peak + 1 - i;
    frames.show([&, k] {
      frame = picture;
      bm_colorShift(frame, whole, static_cast<uint8_t>(k * r), static_cast<uint8_t>(k * g),
                    static_cast<uint8_t>(k * b), add, false);
      presentPicture(frame);
    });
    if (!WaitTime(10) || !running) return false;
  }
  frames.drop();
  presentPicture(picture);
  return true;
}
