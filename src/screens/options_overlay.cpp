/*
 * Runs the options screen as its own loop over a copy of the picture the window showed. Mouse
 * events reach the overlay through the installed handlers; a click steps one setting, applies and
 * saves it, then repaints all rows from the new values. The hit rectangles tie this together:
 * drawing fills them, and hit tests, highlighting, labels and the published wait read them. The
 * loop ends when the overlay is done, when a close is asked for, or when the game stops running.
 */
#include "screens/options_overlay.h"

#include <array>
#include <vector>

#include "gfx/layout.h"
#include "gfx/picture.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/key_actions.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/look_setting.h"
#include "platform/platform.h"
#include "platform/player_settings.h"
#include "screens/help_overlay.h"
#include "screens/option_rows.h"
#include "screens/overlay_scope.h"
#include "sound/volumes.h"
#include "text/cp932.h"

namespace {

// Rows start one step apart but are six pixels shorter than a step, which leaves the panel's grey
// showing between them.
TRect rowRect(int32_t row) {
  const int32_t top = kOptionsFirstRow + row * kOptionsRowStep;
  return {kOptionsPanel.left + 10, top, kOptionsPanel.right - 10, top + kOptionsRowStep - 6};
}

class TOptionsOverlay {
 public:
  // Drawing here fills rects_ before pair() or waitState() can use them.
  explicit TOptionsOverlay(const TPicture& under) : screen_(under) { draw(); }

  bool done() const { return done_; }

  // Both handlers hold this, so the overlay must outlive whatever scope installs them.
  TMouseHandlers pair() {
    return {[this](TMouseButton button, int32_t x, int32_t y) { click(button, x, y); },
            [this](bool, int32_t x, int32_t y) {
              HoverRect(x, y, screen_, rects_.data(), kOptionRows - 1);
              presentPicture(screen_);
            }};
  }

  // Taken once at opening; a later redraw leaves the boxes in place because rowRect depends on the
  // row alone.
  TWaitState waitState() const {
    TWaitState s;
    s.kind = TWaitKind::Menu;
    s.text = sj("オプション");
    s.targets = enabledTargets(rects_.data(), kOptionRows - 1);
    return s;
  }

  void draw() {
    screen_.fill(kOptionsPanel, TColor{192, 192, 192});
    TFont font;
    font.size = 17;
    font.color = kWhite;
    TFont title{font.face, font.size, kBlack, true};
    bm_textDraw(sj("オプション"), {kOptionsPanel.left + 10, kOptionsPanel.top + 8,
                                   kOptionsPanel.right, kOptionsPanel.top + 40},
                screen_, title);
    std::array<TRect, kOptionRows> boxes{};
    for (int32_t r = 0; r < kOptionRows; ++r) {
      const TRect box = rowRect(r);
      boxes[static_cast<size_t>(r)] = box;
      screen_.fill(box, kBlack);
      bm_textDraw(optionRowText(playerSettings(), r), {box.left + 8, box.top + 2, box.right,
                                                       box.bottom},
                  screen_, font);
    }
    TFont hint = font;
    hint.size = 11;
    hint.color = kBlack;
    bm_textDraw(sj("左クリックで変更、右クリックかEscで閉じます。"),
                {kOptionsPanel.left + 10, kOptionsPanel.bottom - 26, kOptionsPanel.right,
                 kOptionsPanel.bottom},
                screen_, hint);
    // The highlight of the entry under the pointer is drawn again by the next move.
    EnterRect(rects_.data(), kOptionRows - 1, boxes.data(), kOptionRows - 1);
    // Labels are in row order, so label i belongs to rects_[i]. They are set again on each draw
    // because the texts contain the current values.
    std::vector<std::string> labels;
    for (int32_t r = 0; r < kOptionRows; ++r) labels.push_back(optionRowText(playerSettings(), r));
    setHitLabels(rects_.data(), labels);
    presentPicture(screen_);
  }

  // The labels are registered under the address of rects_, which ends with this object.
  ~TOptionsOverlay() { clearHitLabels(rects_.data()); }
  TOptionsOverlay(const TOptionsOverlay&) = delete;
  TOptionsOverlay& operator=(const TOptionsOverlay&) = delete;

 private:
  void click(TMouseButton button, int32_t x, int32_t y) {
    const int32_t row = ClickRect(x, y, rects_.data(), kOptionRows - 1);
    // The right button goes back, as everywhere in the game: here it closes.
    if (row == kOptionClose || button == TMouseButton::Right) {
      done_ = true;
      return;
    }
    // A click outside the rows changes nothing, and a negative row must not reach stepOption.
    if (row < 0) return;
    if (row == kOptionHelp) {
      openHelpOverlay();
      HoverRect(x, y, screen_, rects_.data(), kOptionRows - 1);
      presentPicture(screen_);
      return;
    }
    TPlayerSettings& s = playerSettings();
    // A copy, since s refers to the live settings: the window and the look are touched only if
    // their own value changed.
    const TPlayerSettings before = s;
    stepOption(s, row, true);
    applySoundSettings();
    if (s.full_screen != before.full_screen) platform().setFullScreen(s.full_screen);
    if (s.scale != before.scale) platform().setWindowScale(s.scale);
    if (s.classic != before.classic) setClassicLook(s.classic);
    savePlayerSettings();
    // Repainting the rows wipes the highlight, so it is worked out again at the click's position
    // and presented once more.
    draw();
    HoverRect(x, y, screen_, rects_.data(), kOptionRows - 1);
    presentPicture(screen_);
  }

  TPicture screen_;
  std::array<THitRect, kOptionRows> rects_{};
  bool done_ = false;
};

}  // namespace

void openOptionsOverlay() {
  if (!running) return;
  // The order of these locals matters: they are destroyed in reverse, so the wait and the handlers
  // go before the overlay they refer to, and the scope puts the old picture back last.
  const TOverlayScope scope;
  TOptionsOverlay overlay(scope.under());
  const THandlerScope handlers(overlay.pair());
  const TWaitScope published(overlay.waitState(), [&overlay] { return !overlay.done(); });
  int32_t x = 0, y = 0;
  // Highlights the row already under the pointer, without waiting for the first move.
  if (platform().pointerInClient(x, y)) overlay.pair().move(false, x, y);
  while (running && !overlay.done()) {
    WaitTime(10);
    if (optionsCloseAsked()) break;
  }
}
