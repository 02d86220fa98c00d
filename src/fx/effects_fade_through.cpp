#include "fx/effects.h"
#include "gfx/blend.h"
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

  // Into the colour: each frame blends a tenth more of it over what is on the screen.
  for (int32_t i = 0; i <= kFadeThroughSteps; ++i) {
    bm_blendDraw(solid, work, whole, false, i < kFadeThroughSteps ? kFadeThroughPercent : 100);
    presentPicture(work);
    WaitTime(delay);
    if (!running || watched == 0) return false;
  }
  // Out of it into the new picture.
  for (int32_t i = 0; i < kFadeThroughSteps; ++i) {
    bm_blendDraw(new_picture, work, whole, false, kFadeThroughPercent);
    presentPicture(work);
    WaitTime(delay);
    if (!running || watched != started_with) return false;
  }
  shown = new_picture;
  presentPicture(shown);
  return true;
}
