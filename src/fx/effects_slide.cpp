#include "fx/effects.h"
#include "gfx/blend.h"
#include "gfx/deferred_frames.h"
#include "gfx/present.h"
#include "input/handlers.h"
#include "input/waits.h"

namespace {

// Where the visible part of the new picture goes in rect, and which part of it shows, when
// it still has m pixels to travel.
void drawSlidePart(const TPicture& pic, TPicture& target, int32_t direction, TRect rect,
                   int32_t m) {
  const int32_t w = pic.width(), h = pic.height();
  switch (direction) {
    case 0:  // from the top: the picture's lower part at the top of rect
      target.copyRect({rect.left, rect.top, rect.right, rect.bottom - m}, pic, {0, m, w, h});
      break;
    case 1:  // from the bottom
      target.copyRect({rect.left, rect.top + m, rect.right, rect.bottom}, pic, {0, 0, w, h - m});
      break;
    case 2:  // from the left
      target.copyRect({rect.left, rect.top, rect.right - m, rect.bottom}, pic, {m, 0, w, h});
      break;
    default:  // from the right
      target.copyRect({rect.left + m, rect.top, rect.right, rect.bottom}, pic, {0, 0, w - m, h});
      break;
  }
}

// The part of rect the new picture leaves uncovered when it still has m pixels to travel,
// for a picture of rect's own size.
TRect uncoveredPart(int32_t direction, TRect rect, int32_t m) {
  switch (direction) {
    case 0:
      return {rect.left, rect.bottom - m, rect.right, rect.bottom};
    case 1:
      return {rect.left, rect.top, rect.right, rect.top + m};
    case 2:
      return {rect.right - m, rect.top, rect.right, rect.bottom};
    default:
      return {rect.left, rect.top, rect.left + m, rect.bottom};
  }
}

}  // namespace

void bm_slideDraw(const TPicture& new_picture, TPicture& target, int32_t direction, int32_t steps,
                  TRect rect, const TPicture& old_picture) {
  if (direction < 0 || direction > 3) return;
  // Clicks during a slide are lost; the pair in force comes back on every way out.
  const THandlerScope mouse_off({});

  TPicture kept(rect.width(), rect.height());
  kept.copyRect({0, 0, kept.width(), kept.height()}, old_picture, rect);
  const TRect whole_kept{0, 0, kept.width(), kept.height()};
  const int32_t travel = direction <= 1 ? new_picture.height() : new_picture.width();

  // A picture of rect's size inside the target covers all of rect but the strip still to come:
  // only that strip needs the old picture again.
  const bool exact = &new_picture != &target && new_picture.width() == rect.width() &&
                     new_picture.height() == rect.height() && rect.left >= 0 && rect.top >= 0 &&
                     rect.right <= target.width() && rect.bottom <= target.height();
  // Every frame covers all of rect, so a frame put off needs none of the ones before it.
  TDeferredFrames frames;
  for (int32_t count = 0; count <= steps - 2; ++count) {
    const int32_t m = (travel / steps) * (steps - 2 - count);
    frames.show([&, m] {
      if (exact) {
        const TRect strip = uncoveredPart(direction, rect, m);
        target.copyRect(strip, kept,
                        {strip.left - rect.left, strip.top - rect.top, strip.right - rect.left,
                         strip.bottom - rect.top});
      } else {
        target.copyRect(rect, kept, whole_kept);
      }
      drawSlidePart(new_picture, target, direction, rect, m);
      presentPicture(target);
    });
    if (!WaitTime(10) || !running) return;
  }
  // The window shows the last step during the final wait.
  frames.flush();
  bm_blendDraw(new_picture, target, rect, false, 100);
  if (WaitTime(10) && running) presentPicture(target);
}
