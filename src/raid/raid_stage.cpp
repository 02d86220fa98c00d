/*
 * Plays the figures of one raid message over the panel picture. back_ is what gets shown, and
 * clean_ is what the animation calls restore from when a strip moves on. Laying a strip blends its
 * frame into clean_ and notes it in laid_; move and walk first undo that through the strip's own
 * `under`, so pos and `under` must still be those of the laying. The visitor and effect strips are
 * the shared anim_strips, while the monster may be a strip the stage builds for itself.
 */
#include "raid/raid_stage.h"

#include <algorithm>

#include "fx/anim_play.h"
#include "fx/timed_text.h"
#include "gfx/blend.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/present.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "raid/raid_panel.h"
#include "raid/raid_screen_draw.h"

namespace {

TRect frameArea(const TAnimStrip& s) { return {0, 0, s.frame_w, s.frame_h}; }

// A strip of the shared one's frame size whose every frame is the monster's picture, scaled to
// stand on the frame's foot; false (and nothing to use) when either is missing.
bool ownMonsterStrip(const TAnimStrip& shared, int32_t picture, TAnimStrip& own) {
  // Later lines divide by the frame width and size the new sheet from the shared one, so a strip
  // without either is turned down first.
  if (shared.frame_w <= 0 || shared.frame_h <= 0 || shared.sheet.empty()) return false;
  TPicture p;
  if (!bm_picLoad(base_folder + kPicMonsPack, picture, p) || p.empty()) return false;
  own.frame_w = shared.frame_w;
  own.frame_h = shared.frame_h;
  own.white_key = shared.white_key;
  own.opacity = shared.opacity;
  own.sheet.setSize(shared.sheet.width(), shared.sheet.height());
  own.sheet.fill({0, 0, own.sheet.width(), own.sheet.height()}, kWhite);
  own.frame.setSize(own.frame_w, own.frame_h);
  own.frame.fill({0, 0, own.frame_w, own.frame_h}, kWhite);
  own.under.setSize(own.frame_w, own.frame_h);
  own.pos = {0, 0, own.frame_w, own.frame_h};
  // The whole picture in the frame, its proportions kept.
  int32_t w = own.frame_w, h = p.height() * own.frame_w / std::max(1, p.width());
  // The width is fitted first and the height only when that overflows: a 50 x 200 picture in a 100
  // x 100 frame would be 100 x 400, so it becomes 25 x 100.
  if (h > own.frame_h) h = own.frame_h, w = p.width() * own.frame_h / std::max(1, p.height());
  const int32_t columns = own.sheet.width() / own.frame_w;
  for (int32_t c = 0; c < columns; ++c) {
    // Each column gets the picture centred: with a width of 25 in a frame of 100, column 2 starts
    // at 200 + 1 + 37 = 238.
    const int32_t left = c * own.frame_w + 1 + (own.frame_w - w) / 2;
    const int32_t top = 1 + own.frame_h - h;
    own.sheet.copyRect({left, top, left + w, top + h}, p, {0, 0, p.width(), p.height()});
  }
  return true;
}

}  // namespace

TRaidStage::TRaidStage(TPicture& back, int32_t visitor_kind, int32_t monster_picture)
    : back_(back) {
  // If the picture can't be used the flag stays false and monster() falls back to the shared
  // strip.
  if (monster_picture >= 0)
    has_own_monster_ = ownMonsterStrip(anim_strips[1], monster_picture, own_monster_);
  const TRect whole{0, 0, raid_panel_picture.width(), raid_panel_picture.height()};
  if (!raid_panel_picture.empty()) back_.copyRect(kRaidStage, raid_panel_picture, whole);
  // Taken after the panel is down and before any figure is drawn; a figure already on back_ would
  // become part of the clean picture with no entry in laid_ to take it off.
  clean_ = back_;
  presentPicture(back_);
  visitor_ = &anim_strips[static_cast<size_t>(visitorStrip(visitor_kind))];
}

// The shared strips outlive the stage, so their flags are reset; a stale `drawn` would let layOn
// accept a strip that the next stage has not drawn.
TRaidStage::~TRaidStage() {
  // The figures stay on the picture until the screen is drawn again.
  for (TAnimStrip& s : anim_strips) s.drawn = s.shown = 0;
}

TAnimStrip& TRaidStage::effect() { return anim_strips[0]; }
TAnimStrip& TRaidStage::monster() { return has_own_monster_ ? own_monster_ : anim_strips[1]; }

void TRaidStage::show(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y) {
  if (s.frame_w <= 0) return;
  // Forgetting only drops the note. A figure laid earlier stays in clean_, and with `drawn` at 0
  // the strip starts afresh at the new place.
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
  // A strip that isn't laid has no frame in clean_ to swap, so it is laid where it last stood.
  if (!isLaid(s)) return lay(s, column, row, s.pos.left, s.pos.top);
  // `under` still holds what lay there before the strip was laid on.
  back_.copyRect(s.pos, s.under, frameArea(s));
  // A laid figure is in both pictures, so both are put back before the new frame is blended;
  // otherwise the old frame would show through around it.
  clean_.copyRect(s.pos, s.under, frameArea(s));
  bm_animFrame(s, column, row);
  bm_blendDraw(s.frame, back_, s.pos, s.white_key != 0, s.opacity);
  bm_blendDraw(s.frame, clean_, s.pos, s.white_key != 0, s.opacity);
}

void TRaidStage::move(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y) {
  if (s.frame_w <= 0) return;
  // Must come before bm_animMove, which restores from clean_ and would bring the laid figure back
  // at its old place.
  if (isLaid(s)) takeOff(s);
  bm_animFrame(s, column, row);
  bm_animMove(s, back_, clean_, x, y);
}

bool TRaidStage::walk(TAnimStrip& s, std::span<const TAnimPair> seq, int32_t x, int32_t y,
                      int32_t n, bool then_lay) {
  if (s.frame_w <= 0) return running;
  if (isLaid(s)) takeOff(s);
  // The last argument is the index of the final pair: a sequence of four passes 3.
  bm_animSetSeq(s, seq, static_cast<int32_t>(seq.size()) - 1);
  // A stop returns before layOn, so an interrupted strip is not laid.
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

// Strips are told apart by address, not by content.
bool TRaidStage::isLaid(const TAnimStrip& s) const {
  return std::find(laid_.begin(), laid_.end(), &s) != laid_.end();
}

void TRaidStage::layOn(TAnimStrip& s) {
  // Only a strip drawn where it stands has `under` to take it off again.
  if (!s.drawn || isLaid(s)) return;
  // Only clean_ needs the frame, as back_ already shows it. The check above keeps a strip from
  // being blended twice.
  bm_blendDraw(s.frame, clean_, s.pos, s.white_key != 0, s.opacity);
  laid_.push_back(&s);
}

// Only clean_ is mended here; back_ keeps showing the figure until the caller's next move or play
// redraws it.
void TRaidStage::takeOff(TAnimStrip& s) {
  clean_.copyRect(s.pos, s.under, frameArea(s));
  forget(s);
}

void TRaidStage::forget(const TAnimStrip& s) { std::erase(laid_, &s); }
