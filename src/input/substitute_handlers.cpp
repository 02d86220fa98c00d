#include "input/substitute_handlers.h"

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/input_modes.h"
#include "input/mode_hooks.h"
#include "input/waits.h"

namespace {

void choose(int32_t i) {
  choice_index = i;
  click_result = kClickChosen;
}

// What the mode in force does in both pairs; Ignored for a value that is no mode.
TSubstitute substituteNow() {
  const TInputModeRow* row = inputModeRow(click_result);
  return row ? row->substitute : TSubstitute::Ignored;
}

// A release, the same in both pairs but for the raid's pause.
void commonMouseUp(TSubstitute what, int32_t x, int32_t y) {
  switch (what) {
    case TSubstitute::ChooseZero:
      choose(0);
      break;
    case TSubstitute::PickEntry:
    case TSubstitute::BattleCommand: {
      const int32_t i = ClickRect(x, y, menu_rects.data(), 9);
      if (i >= 0) choose(i);
      break;
    }
    case TSubstitute::Ignored:
    case TSubstitute::RaidPause:
      break;
  }
}

}  // namespace

void Tdmb_click::dmb_MouseUp(TMouseButton, int32_t x, int32_t y) {
  commonMouseUp(substituteNow(), x, y);
}

void Tdmb_click::dmb_MouseMove(bool from_window, int32_t x, int32_t y) {
  if (substituteNow() == TSubstitute::BattleCommand) {
    const int32_t i = HoverRect(x, y, back_picture, menu_rects.data(), 9);
    if (battleHoverPanel()) battleHoverPanel()(i);
  }
  if (from_window) presentPicture(back_picture);
}

TMouseHandlers Tdmb_click::pair() {
  // The holders carry no data, so the pair outlives the object that handed it out.
  return {[](TMouseButton b, int32_t x, int32_t y) { Tdmb_click().dmb_MouseUp(b, x, y); },
          [](bool w, int32_t x, int32_t y) { Tdmb_click().dmb_MouseMove(w, x, y); }};
}

void Tdf3_click::df3_MouseUp(TMouseButton, int32_t x, int32_t y) {
  const TSubstitute what = substituteNow();
  if (what == TSubstitute::RaidPause) {
    SkipWait();
    choose(0);
    return;
  }
  commonMouseUp(what, x, y);
}

void Tdf3_click::df3_MouseMove(bool, int32_t, int32_t) {}

TMouseHandlers Tdf3_click::pair() {
  return {[](TMouseButton b, int32_t x, int32_t y) { Tdf3_click().df3_MouseUp(b, x, y); },
          [](bool w, int32_t x, int32_t y) { Tdf3_click().df3_MouseMove(w, x, y); }};
}
