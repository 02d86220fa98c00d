/*
 * Slides a message box over the picture and, when asked, plays a short scene of figures in it
 * before the text appears. raidMessage turns the message kind into a mode and a variant, and
 * raidAnimation builds a TStage and hands it to the scene for that mode. The scenes move the
 * global strips over the stage's back picture, with a clean copy to restore from. A stopped
 * program travels up as false through each layer, so callers must end at once when they get it.
 */
#include "raid/raid_message.h"

#include <array>
#include <span>

#include "fx/anim_play.h"
#include "fx/effects.h"
#include "fx/timed_text.h"
#include "gfx/anim_strip.h"
#include "gfx/blend.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/text_draw.h"
#include "input/waits.h"
#include "raid/raid_combat.h"
#include "raid/raid_panel.h"
#include "raid/raid_screen_draw.h"
#include "raid/raid_texts.h"
#include "raid/raid_view.h"
#include "sound/game_sounds.h"

namespace {

constexpr TColor kBoxGrey{128, 128, 128};
constexpr TColor kTextWhite{255, 255, 255};

using TSeq = std::span<const TAnimPair>;
constexpr std::array<TAnimPair, 10> kWalkA{
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}}};
constexpr std::array<TAnimPair, 7> kWalkB{
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {-1, -1}}};
constexpr std::array<TAnimPair, 7> kBurst{
    {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {-1, -1}}};
constexpr std::array<TAnimPair, 7> kMiss{
    {{2, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 0}, {-1, -1}}};
constexpr const std::array<TAnimPair, 7>& kWalkC = kWalkB;
constexpr std::array<TAnimPair, 10> kCharge{
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {3, 0}}};
constexpr std::array<TAnimPair, 2> kHit{{{4, 0}, {-1, -1}}};

constexpr int32_t kFigureY = 260;

// One scene of the box: the strips share the back picture and a clean copy under them.
class TStage {
 public:
  TStage(TPicture& back, int32_t visitor_kind) : back_(back) {
    const TRect whole{0, 0, raid_panel_picture.width(), raid_panel_picture.height()};
    // The panel must be in place before the clean copy is taken, or moving figures would bring
    // back what the stage covered.
    if (!raid_panel_picture.empty()) back_.copyRect(kRaidStage, raid_panel_picture, whole);
    clean_ = back_;
    presentPicture(back_);
    visitor_ = &anim_strips[static_cast<size_t>(visitorStrip(visitor_kind))];
  }
  ~TStage() {
    // The clean picture goes away with the stage, so no strip may still count as drawn when the
    // next stage begins.
    for (TAnimStrip& s : anim_strips) s.drawn = s.shown = 0;
  }
  TStage(const TStage&) = delete;
  TStage& operator=(const TStage&) = delete;

  TAnimStrip& visitor() { return *visitor_; }
  TAnimStrip& effect() { return anim_strips[0]; }
  TAnimStrip& monster() { return anim_strips[1]; }

  // A frame of the strip shown at (x, y); `lay` makes it part of the clean picture.
  void at(TAnimStrip& s, int32_t column, int32_t row, int32_t x, int32_t y, bool lay = false) {
    // A strip without a frame is left out, so a scene still runs without that figure.
    if (s.frame_w <= 0) return;
    s.drawn = 0;
    s.shown = 1;
    bm_animFrame(s, column, row);
    bm_animMove(s, back_, clean_, x, y);
    if (lay) clean_ = back_;
  }
  // The strip plays the sequence on its way to (x, y) in n steps; `settle` takes the
  // picture with it as the clean one for the strips drawn over it next.
  bool walk(TAnimStrip& s, TSeq seq, int32_t x, int32_t y, int32_t n, bool settle = false) {
    // A missing strip counts as a finished walk; only a stopped program gives false here.
    if (s.frame_w <= 0) return running;
    bm_animSetSeq(s, seq, static_cast<int32_t>(seq.size()) - 1);
    if (!bm_animPlay(s, back_, clean_, x, y, n) || !running) return false;
    // The figure now belongs to the background, so an effect played over it restores the figure
    // and not the bare panel.
    if (settle) clean_ = back_;
    return true;
  }
  bool number(int32_t x, int32_t b) {
    TFont font = back_.font;
    font.size = 20;
    font.color = {255, 0, 0};
    return bm_stateNumDraw(back_, x, 240, 10, b, font) && running;
  }
  TPicture& clean() { return clean_; }
  TPicture& back() { return back_; }

 private:
  TPicture& back_;
  TPicture clean_;
  TAnimStrip* visitor_ = nullptr;
};

bool trapScene(TStage& st, int32_t number, int32_t variant) {
  st.at(st.visitor(), 0, 0, 365, kFigureY);
  // In variant 0 the visitor stops on the trap at x 240, takes the burst there and gets its damage
  // shown. Otherwise it has already walked on to 115 when the burst goes off behind it, and no
  // number appears.
  if (variant == 0) {
    if (!st.walk(st.visitor(), kWalkA, 240, kFigureY, 10, true)) return false;
    st.at(st.effect(), 0, 0, 240, kFigureY);
    playEffect(kRaidSoundBurst);
    if (!st.walk(st.effect(), kBurst, 240, kFigureY, 10)) return false;
    return st.number(230, number);
  }
  if (!st.walk(st.visitor(), kWalkB, 115, kFigureY, 20, true)) return false;
  st.at(st.effect(), 0, 0, 240, kFigureY);
  playEffect(kRaidSoundBurst);
  if (!st.walk(st.effect(), kBurst, 240, kFigureY, 10)) return false;
  bm_animFrame(st.effect(), 2, 0);
  bm_animMove(st.effect(), st.back(), st.clean(), 115, 230);
  return st.walk(st.effect(), kMiss, 115, 230, 20);
}

bool treasureScene(TPicture& back, TStage& st, int32_t number, int32_t variant) {
  TAnimStrip& box = st.effect();
  st.at(box, 4, 0, 240, kFigureY);
  st.at(st.visitor(), 0, 0, 365, kFigureY);
  // Variant 2 walks past the box to x 115 and leaves it closed. The other variants stop at 310,
  // beside the box, and open it.
  if (variant == 2) return st.walk(st.visitor(), kWalkC, 115, kFigureY, 20);
  if (!st.walk(st.visitor(), kWalkC, 310, kFigureY, 10)) return false;
  playEffect(kRaidSoundSuccess);
  if (box.frame_w > 0) {
    // The closed box gives way to the open one, which stays.
    back.copyRect(box.pos, box.under, {0, 0, box.frame_w, box.frame_h});
    bm_animFrame(box, 5, 0);
    bm_blendDraw(box.frame, back, {240, kFigureY, 300, kFigureY + 90}, true, 100);
    box.drawn = 0;
  }
  presentPicture(back);
  if (variant != 1) return true;
  // The burst below uses the same strip as the box, so the open box must become part of the clean
  // picture or it would vanish when the strip moves.
  st.clean() = back;
  // A wait that gives false while the program still runs does not end the scene.
  if (!WaitTime(500) && !running) return false;
  st.at(box, 0, 0, 310, kFigureY);
  playEffect(kRaidSoundBurst);
  if (!st.walk(box, kBurst, 310, kFigureY, 10)) return false;
  return st.number(230, number);
}

bool strikeScene(TPicture& back, TStage& st, bool visitor_strikes, int32_t number,
                 int32_t variant) {
  // The visitor stands on the right at 365 and the monster on the left at 115. The striker halts
  // 60 pixels from the other's place, at 175 or 305, and the struck one is pushed back 30, to 85
  // or 395.
  TAnimStrip& striker = visitor_strikes ? st.visitor() : st.monster();
  TAnimStrip& struck = visitor_strikes ? st.monster() : st.visitor();
  const int32_t striker_x = visitor_strikes ? 365 : 115;
  const int32_t struck_x = visitor_strikes ? 115 : 365;
  st.at(struck, 0, 0, struck_x, kFigureY);
  st.at(striker, 0, 0, striker_x, kFigureY);
  // A tired striker stays where it is: both figures are shown standing, with no blow, sound or
  // number.
  if (variant == 2) {
    presentPicture(back);
    return true;
  }
  if (!st.walk(striker, kCharge, visitor_strikes ? 175 : 305, kFigureY, 20)) return false;
  playEffect(kRaidSoundBlow);
  const int32_t back_x = visitor_strikes ? 85 : 395;
  if (!st.walk(struck, kHit, back_x, kFigureY, 5)) return false;
  return st.number(back_x, number);
}

bool fallScene(TPicture& back, TStage& st) {
  TAnimStrip& v = st.visitor();
  if (v.frame_w > 0) {
    bm_animFrame(v, 7, 0);
    bm_blendDraw(v.frame, back, {240, kFigureY, 300, kFigureY + 90}, true, 100);
  }
  presentPicture(back);
  playEffect(kRaidSoundFail);
  WaitTime(1000);
  return running;
}

}  // namespace

bool raidAnimation(TPicture& back, int32_t mode, int32_t visitor_kind, int32_t number,
                   int32_t variant) {
  TStage stage(back, visitor_kind);
  switch (mode) {
    case 0:
      return trapScene(stage, number, variant);
    case 1:
      return treasureScene(back, stage, number, variant);
    case 2:
      return strikeScene(back, stage, true, number, variant);
    case 3:
      return strikeScene(back, stage, false, number, variant);
    // Mode 4 and every mode outside 0..3 play the fall.
    default:
      return fallScene(back, stage);
  }
}

bool raidMessage(TPicture& back, const std::string& text, int32_t kind, int32_t visitor_kind,
                 int32_t number, bool animated, bool middle_box) {
  const TRect box = middle_box ? kRaidMiddleBox : kRaidLowBox;
  TPicture picture(box.width(), box.height());
  picture.fill({0, 0, box.width(), box.height()}, kBoxGrey);
  TFont font = picture.font;
  font.size = 15;
  font.color = kTextWhite;
  // Plain text is drawn into the box before the slide and comes in with it. Animated text waits
  // until the scene has ended.
  if (!animated) bm_edgeTextDraw(text, {0, 0, box.width(), box.height()}, picture, font, kBlack);
  bm_slideDraw(picture, back, 0, 15, box, back);
  if (!running) return false;
  if (!animated) {
    presentPicture(back);
    return true;
  }
  struct TModeOf {
    int32_t mode, variant;
  };
  // The text itself tells whether the striker is too tired, so its wording decides which scene is
  // played.
  const bool tired = isTiredText(text);
  // The index is the message kind. Kind 4, for example, gives mode 1 with variant 1, the treasure
  // that opens and then bursts. Only the two strike entries depend on the tired text.
  const std::array<TModeOf, 8> modes{
      {{0, 0}, {0, 1}, {1, 0}, {1, 2}, {1, 1}, {2, tired ? 2 : 0}, {3, tired ? 2 : 0}, {4, 0}}};
  // A kind outside 0..7 falls back to the fall scene, which also keeps the index inside the table.
  const TModeOf m = kind >= 0 && kind < 8 ? modes[static_cast<size_t>(kind)] : TModeOf{4, 0};
  if (!raidAnimation(back, m.mode, visitor_kind, number, m.variant)) return false;
  font.size = 10;
  if (kind == kRaidBoxTrap) {
    const size_t cut = text.find("???");
    bm_edgeTextDraw(text.substr(0, cut), kRaidMessageText, back, font, kBlack);
    presentPicture(back);
    WaitTime(3000);
    if (!running) return false;
    back.fill(kRaidMessageText, kBoxGrey);
    // Without the marker, cut + 3 would wrap round to 2 and show a piece of the text again, so the
    // rest is made empty.
    const std::string rest = cut == std::string::npos ? std::string() : text.substr(cut + 3);
    bm_edgeTextDraw(rest, kRaidMessageText, back, font, kBlack);
  } else {
    bm_edgeTextDraw(text, kRaidMessageText, back, font, kBlack);
  }
  presentPicture(back);
  return true;
}
