#include <algorithm>

#include "gfx/blend.h"
#include "gfx/deferred_frames.h"
#include "gfx/effects.h"
#include "gfx/present.h"
#include "platform/platform.h"

namespace {

// A fade handles no events between its frames: a plain platform sleep.
constexpr uint32_t kFadeFrameMs = 20;

// Plays `frames` frames, each blending `layer` once more onto target, then the last one at
// full strength. The last covers all the frames before it (a white pixel of a keyed layer never
// blends), so frames nobody saw need not be drawn; one seen first catches up with its elders.
void fadeFrames(const TPicture& layer, TPicture& target, int32_t frames, TRect rect,
                bool white_transparent, int32_t percent) {
  int32_t drawn = 0;
  TDeferredFrames deferred;
  for (int32_t i = 1; i <= frames; ++i) {
    deferred.show([&, i] {
      for (; drawn < i; ++drawn) bm_blendDraw(layer, target, rect, white_transparent, percent);
      presentPicture(target);
    });
    platform().sleepMs(kFadeFrameMs);
  }
  deferred.drop();
  bm_blendDraw(layer, target, rect, white_transparent, 100);
  presentPicture(target);
}

void fadeIn(const TPicture& picture, TPicture& target, int32_t steps, TRect rect) {
  // Each frame adds a share to what the previous ones left, so the picture builds up.
  fadeFrames(picture, target, steps - 1, rect, true, 100 / steps);
}

void crossFade(TPicture& target, int32_t steps, TRect rect, const TPicture& background) {
  // Cut the rect as the blend cuts it, so the kept area lands unscaled.
  rect.right = std::min(rect.right, target.width());
  rect.bottom = std::min(rect.bottom, target.height());
  if (rect.width() <= 0 || rect.height() <= 0) return;
  TPicture kept(rect.width(), rect.height());
  kept.copyRect({0, 0, kept.width(), kept.height()}, background, rect);
  fadeFrames(kept, target, steps, rect, false, 100 / steps);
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
