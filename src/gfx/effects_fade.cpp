#include <algorithm>

#include "gfx/blend.h"
#include "gfx/effects.h"
#include "gfx/present.h"
#include "platform/platform.h"

namespace {

// A fade handles no events between its frames: a plain platform sleep.
constexpr uint32_t kFadeFrameMs = 20;

void fadeIn(const TPicture& picture, TPicture& target, int32_t steps, TRect rect) {
  for (int32_t i = 0; i < steps - 1; ++i) {
    // Each frame adds a share to what the previous ones left, so the picture builds up.
    bm_blendDraw(picture, target, rect, true, 100 / steps);
    presentPicture(target);
    platform().sleepMs(kFadeFrameMs);
  }
  bm_blendDraw(picture, target, rect, true, 100);
  presentPicture(target);
}

void crossFade(TPicture& target, int32_t steps, TRect rect, const TPicture& background) {
  // Cut the rect as the blend cuts it, so the kept area lands unscaled.
  rect.right = std::min(rect.right, target.width());
  rect.bottom = std::min(rect.bottom, target.height());
  if (rect.width() <= 0 || rect.height() <= 0) return;
  TPicture kept(rect.width(), rect.height());
  kept.copyRect({0, 0, kept.width(), kept.height()}, background, rect);
  for (int32_t i = 0; i < steps; ++i) {
    bm_blendDraw(kept, target, rect, false, 100 / steps);
    presentPicture(target);
    platform().sleepMs(kFadeFrameMs);
  }
  bm_blendDraw(kept, target, rect, false, 100);
  presentPicture(target);
}

}  // namespace

void bm_fadeDraw(const TPicture& picture, TPicture& target, int32_t mode, int32_t steps, TRect rect,
                 const TPicture& background) {
  steps = std::max(steps, 1);
  if (mode == 1) {
    fadeIn(picture, target, steps, rect);
  } else if (mode == 0) {
    crossFade(target, steps, rect, background);
  }
}
