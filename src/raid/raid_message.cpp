/*
 * Shows a raid message: a grey box slides in, a short scene of figures plays, and the text is then
 * drawn under it. raidMessage turns the kind of message into a mode and a variant, and
 * raidAnimation builds a stage on the back picture and runs the one scene for that mode. A box
 * that is not animated carries its text while it slides and has no scene. False from a scene step
 * is handed straight up, so nothing more is drawn after it.
 */
#include "raid/raid_message.h"

#include <array>
#include <span>

#include "fx/effects.h"
#include "gfx/anim_strip.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/text_draw.h"
#include "input/waits.h"
#include "platform/look_setting.h"
#include "raid/raid_combat.h"
#include "raid/raid_stage.h"
#include "raid/raid_texts.h"
#include "raid/raid_view.h"
#include "sound/game_sounds.h"

namespace {

constexpr TColor kBoxGrey{128, 128, 128};
constexpr TColor kTextWhite{255, 255, 255};
constexpr TColor kLogGround{22, 20, 30};
constexpr TColor kLogText{245, 240, 225};

// The array sizes must match the lists: pairs left out of an initialiser would be filled with {0,
// 0} without any error.
constexpr std::array<TAnimPair, 10> kWalkA{
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}}};
constexpr std::array<TAnimPair, 7> kWalkB{
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {-1, -1}}};
constexpr std::array<TAnimPair, 7> kBurst{
    {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {-1, -1}}};
constexpr std::array<TAnimPair, 7> kMiss{
    {{2, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 0}, {-1, -1}}};
// This is a reference, so a change to kWalkB changes the walk of the treasure scene as well.
constexpr const std::array<TAnimPair, 7>& kWalkC = kWalkB;
constexpr std::array<TAnimPair, 10> kCharge{
    {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {3, 0}}};
constexpr std::array<TAnimPair, 2> kHit{{{4, 0}, {-1, -1}}};

constexpr int32_t kFigureY = 260;

// In variant 0 the visitor stops at 240, where the burst goes off, and the number is shown.
// Otherwise it walks on to 115, the burst goes off behind it at 240, and the effect strip then
// moves to 115 for kMiss, with no number.
bool trapScene(TRaidStage& st, int32_t number, int32_t variant) {
  st.show(st.visitor(), 0, 0, 365, kFigureY);
  if (variant == 0) {
    if (!st.walk(st.visitor(), kWalkA, 240, kFigureY, 10, true)) return false;
    st.show(st.effect(), 0, 0, 240, kFigureY);
    playEffect(kRaidSoundBurst);
    if (!st.walk(st.effect(), kBurst, 240, kFigureY, 10)) return false;
    return st.number(230, number);
  }
  if (!st.walk(st.visitor(), kWalkB, 115, kFigureY, 20, true)) return false;
  st.show(st.effect(), 0, 0, 240, kFigureY);
  playEffect(kRaidSoundBurst);
  if (!st.walk(st.effect(), kBurst, 240, kFigureY, 10)) return false;
  st.move(st.effect(), 2, 0, 115, 230);
  return st.walk(st.effect(), kMiss, 115, 230, 20);
}

// Variant 2 walks past the closed box to 115 without a sound. The others stop at 310 and open it;
// variant 0 ends there, while variant 1 goes on to a burst and a number.
bool treasureScene(TRaidStage& st, int32_t number, int32_t variant) {
  // The closed box is part of the scene: the visitor walks in front of it.
  TAnimStrip& box = st.effect();
  st.lay(box, 4, 0, 240, kFigureY);
  st.show(st.visitor(), 0, 0, 365, kFigureY);
  if (variant == 2) return st.walk(st.visitor(), kWalkC, 115, kFigureY, 20);
  if (!st.walk(st.visitor(), kWalkC, 310, kFigureY, 10, true)) return false;
  playEffect(kRaidSoundSuccess);
  // The closed box gives way to the open one, which stays.
  st.relay(box, 5, 0);
  presentPicture(st.back());
  if (variant != 1) return true;
  // A wait that gives false while the program still runs does not end the scene; it takes both.
  if (!WaitTime(500) && !running) return false;
  // box is the stage's one effect strip, so the burst reuses the strip that showed the treasure
  // box.
  st.show(box, 0, 0, 310, kFigureY);
  playEffect(kRaidSoundBurst);
  if (!st.walk(box, kBurst, 310, kFigureY, 10)) return false;
  return st.number(230, number);
}

// One scene serves both directions. The visitor stands at 365 and the monster at 115; the striker
// charges to 60 short of the other (175 or 305), and the struck one is knocked back by 30 (to 85
// or 395), where the number appears.
bool strikeScene(TRaidStage& st, bool visitor_strikes, int32_t number, int32_t variant) {
  TAnimStrip& striker = visitor_strikes ? st.visitor() : st.monster();
  TAnimStrip& struck = visitor_strikes ? st.monster() : st.visitor();
  const int32_t striker_x = visitor_strikes ? 365 : 115;
  const int32_t struck_x = visitor_strikes ? 115 : 365;
  st.lay(struck, 0, 0, struck_x, kFigureY);
  st.show(striker, 0, 0, striker_x, kFigureY);
  // For a fighter too tired to strike, both figures are only shown standing, with no charge, sound
  // or number.
  if (variant == 2) {
    presentPicture(st.back());
    return true;
  }
  if (!st.walk(striker, kCharge, visitor_strikes ? 175 : 305, kFigureY, 20)) return false;
  playEffect(kRaidSoundBlow);
  const int32_t back_x = visitor_strikes ? 85 : 395;
  if (!st.walk(struck, kHit, back_x, kFigureY, 5)) return false;
  return st.number(back_x, number);
}

bool fallScene(TRaidStage& st) {
  st.lay(st.visitor(), 7, 0, 240, kFigureY);
  presentPicture(st.back());
  playEffect(kRaidSoundFail);
  // The wait's own result is not needed, since running alone decides what is returned.
  WaitTime(1000);
  return running;
}

// The line under the little scene: classic, small outlined text on the scene itself; enhanced,
// larger light text on a dark strip, which reads at a glance.
void drawLog(TPicture& back, const std::string& text, TFont& font) {
  if (classicLook()) {
    bm_edgeTextDraw(text, kRaidMessageText, back, font, kBlack);
    return;
  }
  // The fill wipes the earlier text, while the classic branch draws over what is there and leaves
  // restoring it to the caller.
  back.fill(kRaidLogPanel, kLogGround);
  TFont light = font;
  light.size = 12;
  light.color = kLogText;
  bm_textDraw(text, kRaidLogText, back, light);
}

}  // namespace

bool raidAnimation(TPicture& back, int32_t mode, int32_t visitor_kind, int32_t number,
                   int32_t variant, int32_t monster_picture) {
  // The stage lasts for this one scene. In the classic look the monster's own picture is replaced
  // by -1, so the shared figure is used.
  TRaidStage stage(back, visitor_kind, classicLook() ? -1 : monster_picture);
  switch (mode) {
    case 0:
      return trapScene(stage, number, variant);
    case 1:
      return treasureScene(stage, number, variant);
    case 2:
      return strikeScene(stage, true, number, variant);
    case 3:
      return strikeScene(stage, false, number, variant);
    default:
      return fallScene(stage);
  }
}

bool raidMessage(TPicture& back, const std::string& text, int32_t kind, int32_t visitor_kind,
                 int32_t number, bool animated, bool middle_box, int32_t monster_picture) {
  const TRect box = middle_box ? kRaidMiddleBox : kRaidLowBox;
  TPicture picture(box.width(), box.height());
  picture.fill({0, 0, box.width(), box.height()}, kBoxGrey);
  TFont font = picture.font;
  font.size = 15;
  font.color = kTextWhite;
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
  const bool tired = isTiredText(text);
  // Indexed by kind. Kinds 3 and 4 map to variants 2 and 1, in that order, so kind 3 is the
  // treasure passed by and kind 4 the one that bursts. A kind outside 0 to 7 plays the fall, as
  // kind 7 does.
  const std::array<TModeOf, 8> modes{
      {{0, 0}, {0, 1}, {1, 0}, {1, 2}, {1, 1}, {2, tired ? 2 : 0}, {3, tired ? 2 : 0}, {4, 0}}};
  const TModeOf m = kind >= 0 && kind < 8 ? modes[static_cast<size_t>(kind)] : TModeOf{4, 0};
  if (!raidAnimation(back, m.mode, visitor_kind, number, m.variant, monster_picture)) return false;
  font.size = 10;
  if (kind == kRaidBoxTrap) {
    const size_t cut = text.find("???");
    // The trap's part replaces the finding on the strip as it stood before.
    const TRect strip{0, 0, kRaidMessageText.width(), kRaidMessageText.height()};
    TPicture under(strip.width(), strip.height());
    // The strip has to be saved after the scene and before the first drawLog, or the finding would
    // stay under the second text.
    under.copyRect(strip, back, kRaidMessageText);
    drawLog(back, text.substr(0, cut), font);
    presentPicture(back);
    WaitTime(3000);
    if (!running) return false;
    back.copyRect(kRaidMessageText, under, strip);
    // Without a marker the whole text was already shown as the first part; npos + 3 would wrap to
    // 2 and draw most of it again.
    const std::string rest = cut == std::string::npos ? std::string() : text.substr(cut + 3);
    drawLog(back, rest, font);
  } else {
    drawLog(back, text, font);
  }
  presentPicture(back);
  return true;
}
