#include <algorithm>

#include "fx/effects.h"
#include "gfx/deferred_frames.h"
#include "gfx/present.h"
#include "input/waits.h"

namespace {

constexpr int32_t kWipeStepPx = 10;

}  // namespace

bool bm_bandWipe(const TPicture& new_picture, TPicture& shown, const int32_t& watched,
                 int32_t delay, int32_t bands) {
  bands = std::clamp(bands, 4, 20);
  delay = std::clamp(delay, 1, 100);
  const int32_t started_with = watched;
  const int32_t w = new_picture.width(), h = new_picture.height();
  const int32_t band_h = h / bands, offset = (h % bands) / 2;

  // Each step wipes over all that the steps before it wiped, so one put off needs none of them.
  TDeferredFrames frames;
  for (int32_t s = 0; s <= w / kWipeStepPx; ++s) {
    const int32_t done = kWipeStepPx * s;
    frames.show([&, done] {
      // Band 0 is the thin strip above the first full band; the last reaches down to the bottom.
      for (int32_t i = 0; i <= bands; ++i) {
        const int32_t top = std::max(band_h * (i - 1) + offset, 0);
        const int32_t bottom = i == bands ? h : band_h * i + offset;
        if (i % 2 == 0) {
          shown.copyRect({0, top, done, bottom}, new_picture, {w - done, top, w, bottom});
        } else {
          shown.copyRect({w - done, top, w, bottom}, new_picture, {0, top, done, bottom});
        }
      }
      presentPicture(shown);
    });
    // A click only cuts this step's wait short; the wipe itself goes on.
    WaitTime(delay);
    if (!running || watched != started_with) return false;
  }
  frames.drop();
  shown = new_picture;
  presentPicture(shown);
  return true;
}
