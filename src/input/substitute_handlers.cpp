#include "input/substitute_handlers.h"

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/mode_hooks.h"
#include "input/waits.h"

namespace {

void choose(int32_t i) {
  choice_index = i;
  click_result = 999;
}

// Modes -1 and 1..4, the same in both pairs.
void commonMouseUp(int32_t x, int32_t y) {
  if (click_result == -1) {
    choose(0);
  } else if (click_result >= 1 && click_result <= 4) {
    const int32_t i = ClickRect(x, y, menu_rects.data(), 9);
    if (i >= 0) choose(i);
  }
}

}  // namespace

void Tdmb_click::dmb_MouseUp(TMouseButton, int32_t x, int32_t y) { commonMouseUp(x, y); }

void Tdmb_click::dmb_MouseMove(bool from_window, int32_t x, int32_t y) {
  if (click_result == 1) {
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
  if (click_result == 5) {
    SkipWait();
    choose(0);
    return;
  }
  commonMouseUp(x, y);
}

void Tdf3_click::df3_MouseMove(bool, int32_t, int32_t) {}

TMouseHandlers Tdf3_click::pair() {
  return {[](TMouseButton b, int32_t x, int32_t y) { Tdf3_click().df3_MouseUp(b, x, y); },
          [](bool w, int32_t x, int32_t y) { Tdf3_click().df3_MouseMove(w, x, y); }};
}
