/*
 * Writes the raid screen's notes on speed, and does nothing in the classic look. drawRaidHint
 * draws its line once, while TRaidPaceFlash only compares and draws when update is called, so
 * update has to be called again and again for the speed to appear and to go away.
 */
#include "raid/raid_pace_hint.h"

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "input/wait_pace.h"
#include "platform/look_setting.h"
#include "platform/platform.h"
#include "platform/player_settings.h"
#include "text/cp932.h"

namespace {

constexpr TColor kHintGrey{130, 130, 130};  // the raid screen's ground
constexpr uint64_t kShownMs = 1500;

TFont hintFont() {
  TFont font;
  font.size = 10;
  font.color = kBlack;
  return font;
}

}  // namespace

void drawRaidHint(TPicture& picture) {
  if (classicLook()) return;
  TFont font = hintFont();
  bm_textDraw(playerSettings().key_hurry + sj("か右ボタンを押している間は早送りします。"),
              kRaidHintLine, picture, font);
}

// Starting from the present count keeps changes made before the raid from being shown.
TRaidPaceFlash::TRaidPaceFlash() : seen_changes_(paceChanges()) {}

void TRaidPaceFlash::update(TPicture& base, TPicture& back) {
  if (classicLook()) return;
  const uint64_t now = platform().nowMs();
  // A further change restarts the time: changes at 1000 and 2000 ms clear the line from 3500 ms
  // on.
  if (paceChanges() != seen_changes_) {
    seen_changes_ = paceChanges();
    for (TPicture* p : {&base, &back}) {
      p->fill(kRaidSpeedLine, kHintGrey);
      TFont font = hintFont();
      bm_textDraw(paceName(), kRaidSpeedLine, *p, font);
    }
    shown_at_ = now;
    shown_ = true;
  } else if (shown_ && now - shown_at_ >= kShownMs) {
    base.fill(kRaidSpeedLine, kHintGrey);
    back.fill(kRaidSpeedLine, kHintGrey);
    shown_ = false;
  }
}
