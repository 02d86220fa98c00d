#include "fx/effects.h"
#include "gfx/blend.h"
#include "gfx/deferred_frames.h"
#include "gfx/present.h"
#include "input/waits.h"

namespace {

constexpr int32_t kFadeThroughSteps = 15;
constexpr int32_t kFadeThroughPercent = 10;

}  // namespace

bool bm_fadeThrough(TPicture& shown, const TPicture& new_picture, const int32_t& watched,
                    int32_t delay, TColor colour) {
  const int32_t started_with = watched;
  TPicture work = shown;
  TPicture solid(work.width(), work.height());
  const TRect whole{0, 0, work.width(), work.height()};
  solid.fill(whole, colour);

  // Frame i blends onto what frame i - 1 left, so a frame put off first catches up with the
  // ones before it. Frames 0..15 go into the colour (the last at full strength), 16..30 out of it
  // into the new picture.
  constexpr int32_t kSolidFrame = kFadeThroughSteps;
  int32_t drawn = -1;
  const auto catchUp = [&](int32_t frame) {
    // The solid frame covers everything before it.
    if (frame >= kSolidFrame && drawn < kSolidFrame) drawn = kSolidFrame - 1;
    for (int32_t i = drawn + 1; i <= frame; ++i) {
      if (i < kSolidFrame) {
        bm_blendDraw(solid, work, whole, false, kFadeThroughPercent);
      } else if (i == kSolidFrame) {
        bm_blendDraw(solid, work, whole, false, 100);
      } else {
        bm_blendDraw(new_picture, work, whole, false, kFadeThroughPercent);
      }
    }
    drawn = frame;
    presentPicture(work);
  };
  TDeferredFrames frames;
  for (int32_t i = 0; i <= 2 * kFadeThroughSteps; ++i) {
    frames.show([&catchUp, i] { catchUp(i); });
    WaitTime(delay);
    // Into the colour only the scene's end stops it; out of it, any change of the flag.
    if (!running) return false;
    if (i <= kSolidFrame ? watched == 0 : watched != started_with) return false;
  }
  frames.drop();
  shown = new_picture;
  presentPicture(shown);
  return true;
}
