#include "raid/raid_stage.h"

#include <algorithm>

#include "fx/anim_play.h"
#include "fx/timed_text.h"
#include "gfx/blend.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "input/waits.h"
#include "raid/raid_panel.h"
#include "raid/raid_screen_draw.h"

namespace {

TRect frameArea(const TAnimStrip& s) { return {0, 0, s.frame_w, s.frame_h}; }

}  // namespace

TRaidStage::TRaidStage(TPicture& back, int32_t visitor_kind) : back_(back) {
  const TRect whole{0, 0, raid_panel_picture.width(), raid_panel_picture.height()};
  if (!raid_panel_picture.empty()) back_.copyRect(kRaidStage, raid_panel_picture, whole);
  clean_ = back_;
  presentPicture(back_);
  visitor_ = &anim_strips[static_cast<size_t>(visitorStrip(visitor_kind))];
}

TRaidStage::~TRaidStage() {
  // The figures stay on the picture until the screen is drawn again.
  for (TAnimStrip& s : anim_strips) s.drawn = s.shown = 0;
}

TAnimStrip& TRaidStage::effect() { return anim_strips[0]; }
TAnimStrip& TRaidStage::monster() { return anim_strips[1]; }

void TRaidStage::show(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y) {
  if (s.frame_w <= 0) return;
  forget(s);
  s.drawn = 0;
  s.shown = 1;
  bm_animFrame(s, column, row);
  bm_animMove(s, back_, clean_, x, y);
}

void TRaidStage::lay(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y) {
  show(s, column, row, x, y);
  layOn(s);
}

void TRaidStage::relay(TAnimStrip& s, int32_t column, int32_t row) {
  if (!isLaid(s)) return lay(s, column, row, s.pos.left, s.pos.top);
  // `under` still holds what lay there before the strip was laid on.
  back_.copyRect(s.pos, s.under, frameArea(s));
  clean_.copyRect(s.pos, s.under, frameArea(s));
  bm_animFrame(s, column, row);
  bm_blendDraw(s.frame, back_, s.pos, s.white_key != 0, s.opacity);
  bm_blendDraw(s.frame, clean_, s.pos, s.white_key != 0, s.opacity);
}

void TRaidStage::move(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y) {
  if (s.frame_w <= 0) return;
  if (isLaid(s)) takeOff(s);
  bm_animFrame(s, column, row);
  bm_animMove(s, back_, clean_, x, y);
}

bool TRaidStage::walk(TAnimStrip& s, std::span<const TAnimPair> seq, int32_t x, int32_t y,
                      int32_t n, bool then_lay) {
  if (s.frame_w <= 0) return running;
  if (isLaid(s)) takeOff(s);
  bm_animSetSeq(s, seq, static_cast<int32_t>(seq.size()) - 1);
  if (!bm_animPlay(s, back_, clean_, x, y, n) || !running) return false;
  if (then_lay) layOn(s);
  return true;
}

bool TRaidStage::number(int32_t x, int32_t value) {
  TFont font = back_.font;
  font.size = 20;
  font.color = {255, 0, 0};
  return bm_stateNumDraw(back_, x, 240, 10, value, font) && running;
}

bool TRaidStage::isLaid(const TAnimStrip& s) const {
  return std::find(laid_.begin(), laid_.end(), &s) != laid_.end();
}

void TRaidStage::layOn(TAnimStrip& s) {
  // Only a strip drawn where it stands has `under` to take it off again.
  if (!s.drawn || isLaid(s)) return;
  bm_blendDraw(s.frame, clean_, s.pos, s.white_key != 0, s.opacity);
  laid_.push_back(&s);
}

void TRaidStage::takeOff(TAnimStrip& s) {
  clean_.copyRect(s.pos, s.under, frameArea(s));
  forget(s);
}

void TRaidStage::forget(const TAnimStrip& s) { std::erase(laid_, &s); }
