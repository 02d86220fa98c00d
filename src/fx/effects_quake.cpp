#include "fx/effects.h"
#include "gfx/deferred_frames.h"
#include "gfx/present.h"
#include "input/waits.h"

bool bm_quakeDraw(const TPicture& picture, const TPicture& background, int32_t dy, int32_t dx,
                  int32_t count, TRect rect) {
  TPicture kept(rect.width(), rect.height());
  const TRect whole_kept{0, 0, kept.width(), kept.height()};
  kept.copyRect(whole_kept, picture, rect);

  TPicture frame;  // one scratch picture for the whole quake
  TDeferredFrames frames;
  for (int32_t i = 0; i <= count; ++i) {
    // A small step one way, a full step the other: the shake never drifts.
    const int32_t u = i % 2 != 0 ? -dx : dx / 2;
    const int32_t v = i % 3 != 0 ? -dy : dy / 2;
    frames.show([&, u, v] {
      frame = picture;
      frame.copyRect(rect, background, rect);
      // The frame's own clipping cuts the moved rect to its bounds.
      frame.copyRect({rect.left + u, rect.top + v, rect.right + u, rect.bottom + v}, kept,
                     whole_kept);
      presentPicture(frame);
    });
    if (!WaitTime(100) || !running) return false;
  }
  frames.drop();
  presentPicture(picture);
  return true;
}
