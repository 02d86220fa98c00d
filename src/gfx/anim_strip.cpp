/*
 * Cuts frames out of a sheet and draws them onto a target so that they can be moved or replaced
 * without leaving traces. Loading comes first; bm_animFrame then changes only the strip's own
 * frame, and the target follows at the next bm_animShow or, for a shown strip, bm_animMove. While
 * drawn is set, pos and under describe the pixels to put back. Nothing here presents the target.
 */
#include "gfx/anim_strip.h"

#include <algorithm>

#include "gfx/blend.h"
#include "gfx/pack_picture.h"
#include "gfx/present.h"
#include "platform/platform.h"
#include "text/cp932.h"

std::array<TAnimStrip, 5> anim_strips;

namespace {

TRect frameArea(const TAnimStrip& strip) { return {0, 0, strip.frame_w, strip.frame_h}; }

void restoreUnder(TAnimStrip& strip, TPicture& target) {
  target.copyRect(strip.pos, strip.under, frameArea(strip));
}

void drawAtPos(TAnimStrip& strip, TPicture& target, const TPicture& background) {
  // Taken from the background, so an earlier frame still on the target cannot end up in under.
  strip.under.copyRect(frameArea(strip), background, strip.pos);
  bm_blendDraw(strip.frame, target, strip.pos, strip.white_key != 0, strip.opacity);
  strip.drawn = 1;
}

}  // namespace

bool bm_animLoad(TAnimStrip& strip, int32_t frame_w, int32_t frame_h, int32_t n,
                 const std::string& pack_path) {
  strip.sheet = TPicture();
  if (!bm_picLoad(pack_path, n, strip.sheet)) strip.sheet = TPicture();
  strip.frame_w = frame_w;
  strip.frame_h = frame_h;
  strip.under = TPicture(frame_w, frame_h);
  strip.frame = TPicture(frame_w, frame_h);
  strip.frame.fill(frameArea(strip), kWhite);
  strip.pos = {0, 0, frame_w, frame_h};
  strip.white_key = 1;
  strip.opacity = 100;
  strip.shown = 0;
  strip.drawn = 0;
  strip.seq.fill(TAnimPair{});
  strip.seq_last = -1;
  return true;
}

void bm_animFree(TAnimStrip& strip) {
  strip.sheet = TPicture();
  strip.under = TPicture();
  strip.frame = TPicture();
  strip.shown = 0;
  // Without this a later bm_animShow would restore from the emptied under.
  strip.drawn = 0;
}

bool bm_animFrame(TAnimStrip& strip, int32_t column, int32_t row) {
  if (strip.frame_w <= 0 || strip.frame_h <= 0) return false;
  // A sheet 100 wide with frames of 32 allows columns 0 to 3; column 3 starts at 97 and takes 3
  // pixel columns from the sheet.
  if (column < 0 || column > strip.sheet.width() / strip.frame_w) return false;
  if (row < 0 || row > strip.sheet.height() / strip.frame_h) return false;
  const int32_t left = column * strip.frame_w + 1, top = row * strip.frame_h + 1;
  // Whatever of the frame lies off the sheet stays white, which the key makes transparent.
  strip.frame.fill(frameArea(strip), kWhite);
  strip.frame.copyRect(frameArea(strip), strip.sheet,
                       {left, top, left + strip.frame_w, top + strip.frame_h});
  return true;
}

bool bm_animSetSeq(TAnimStrip& strip, std::span<const TAnimPair> pairs, int32_t last) {
  if (last > kAnimSeqMax - 1) {
    showMessage(sj("param1のデータ数が50を超えています。:") + std::to_string(last));
    return false;
  }
  int32_t closing = -1;  // index of the last pair holding a -1
  for (int32_t i = 0; i <= last; ++i) {
    // Pairs the caller did not pass count as closing pairs.
    const TAnimPair p =
        static_cast<size_t>(i) < pairs.size() ? pairs[static_cast<size_t>(i)] : TAnimPair{};
    strip.seq[static_cast<size_t>(i)] = p;
    // The last match wins: with closing pairs at 1 and 3, seq_last becomes 2 and the pair at 1
    // stays inside.
    if (p.column == -1 || p.row == -1) closing = i;
  }
  // A negative last index sets no sequence.
  strip.seq_last = static_cast<int8_t>(closing >= 0 ? closing - 1 : std::max(last, -1));
  return true;
}

bool bm_animShow(TAnimStrip& strip, TPicture& target, const TPicture& background) {
  const TRect& p = strip.pos;
  if (p.top > target.height() || p.left > target.width() || p.bottom < 0 || p.left < 0)
    return false;
  strip.shown = 1;
  // The old frame must go first, since it would show through the new one's transparent white.
  if (strip.drawn) restoreUnder(strip, target);
  drawAtPos(strip, target, background);
  return true;
}

bool bm_animMove(TAnimStrip& strip, TPicture& target, const TPicture& background, int32_t x,
                 int32_t y) {
  if (x < 0 || x + strip.frame_w > target.width() || y < 0 || y + strip.frame_h > target.height())
    return false;
  // The restore uses pos, so it has to run before pos changes.
  if (strip.drawn) {
    restoreUnder(strip, target);
    strip.drawn = 0;
  }
  strip.pos = {x, y, x + strip.frame_w, y + strip.frame_h};
  if (strip.shown) drawAtPos(strip, target, background);
  return true;
}
