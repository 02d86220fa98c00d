#include "fx/anim_play.h"

#include <cstdint>

#include "gfx/present.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "text/cp932.h"

namespace {
constexpr int32_t kWalkFrameMs = 20;
}  // namespace

bool bm_animPlay(TAnimStrip& strip, TPicture& target, const TPicture& background, int32_t x,
                 int32_t y, int32_t steps) {
  x = std::clamp(x, 0, target.width());
  y = std::clamp(y, 0, target.height());
  if (steps < strip.seq_last + 1) steps = strip.seq_last;
  if (strip.seq_last < 0) {
    showMessage(sj("アニメがセットされていません。"));
    return false;
  }
  // A one-frame sequence asked for no steps just lands at once.
  const int32_t dx = steps > 0 ? (x - strip.pos.left) / steps : 0;
  const int32_t dy = steps > 0 ? (y - strip.pos.top) / steps : 0;

  // The steps are shared out over the k frames, the first (steps mod k) getting one more.
  const int32_t k = strip.seq_last + 1;
  const int32_t per_frame = steps / k;
  int32_t longer = steps % k;
  // The boundary is kept in a byte, as the walk's timing has always had it.
  uint8_t boundary = static_cast<uint8_t>(per_frame + (longer > 0 ? 1 : 0));

  bm_animFrame(strip, strip.seq[0].column, strip.seq[0].row);
  int32_t next = 1;
  for (int32_t count = 1; count <= steps; ++count) {
    bm_animShow(strip, target, background);
    presentPicture(target);
    WaitTime(kWalkFrameMs);
    if (!running) return false;
    bm_animMove(strip, target, background, strip.pos.left + dx, strip.pos.top + dy);
    if (boundary != 0 && count % boundary == 0) {
      // Past the last frame of the sequence the walk keeps that frame.
      if (next <= strip.seq_last) {
        const TAnimPair& p = strip.seq[static_cast<size_t>(next)];
        bm_animFrame(strip, p.column, p.row);
      }
      ++next;
      if (longer > 0) --longer;
      boundary = static_cast<uint8_t>(boundary + per_frame + (longer > 0 ? 1 : 0));
    }
  }
  bm_animMove(strip, target, background, x, y);
  bm_animShow(strip, target, background);
  presentPicture(target);
  platform().sleepMs(kWalkFrameMs);
  return true;
}
