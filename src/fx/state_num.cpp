/*
 * Makes a number jump up and down on a picture and then stand still for a while. The number is
 * drawn once onto a white picture of its own; each step puts back the pixels it covered, moves the
 * area, saves what lies there and blends the number over it with white transparent.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "fx/timed_text.h"
#include "gfx/blend.h"
#include "gfx/present.h"
#include "gfx/text_draw.h"
#include "gfx/text_layout.h"
#include "gfx/text_masks.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "text/cp932.h"

namespace {

// The number's jump: ten steps up, ten down, a smaller hop of five up and five down.
int32_t moveDirection(int32_t move) {
  // Steps up and down balance, 10 against 10 and 5 against 5, so the number ends the jump where it
  // started.
  if (move <= 10) return -1;
  if (move <= 20) return 1;
  if (move <= 25) return -1;
  return 1;
}

}  // namespace

bool bm_stateNumDraw(TPicture& picture, int32_t x, int32_t y, int32_t duration, int32_t number,
                     TFont& font) {
  keepTextVisible(font);
  const std::string digits = std::to_string(number);
  const auto mask = lineMask(font, digits);
  TPicture number_picture(mask->width + 10, mask->height + 10);
  number_picture.font = font;
  number_picture.fill({0, 0, number_picture.width(), number_picture.height()}, kWhite);
  TPicture saved(number_picture.width(), number_picture.height());
  const int32_t w = number_picture.width(), h = number_picture.height();
  if (x < 0 || int64_t{x} + w > picture.width() || y < 0 || int64_t{y} + h > picture.height()) {
    showMessage(sj("bm_stateNumDrawでパラムが異常です。"));
    return false;
  }
  TRect area{x, y, x + w, y + h};
  const TRect whole{0, 0, w, h};
  saved.copyRect(whole, picture, area);
  drawMask(number_picture, 2, 2, *mask, font.color);

  const int32_t step = h / 10;
  const int32_t pause = duration / 10;
  for (int32_t move = 1; move <= 30; ++move) {
    // Restoring comes before moving and saving, otherwise saved would pick up the number itself.
    picture.copyRect(area, saved, whole);
    area.top += moveDirection(move) * step;
    area.bottom = area.top + h;
    saved.copyRect(whole, picture, area);
    bm_blendDraw(number_picture, picture, area, true, 100);
    presentPicture(picture);
    WaitTime(pause);
    if (!running) return false;
  }
  // Computed in 64 bits because twenty times a large duration overflows 32.
  WaitTime(static_cast<int32_t>(std::clamp<int64_t>(int64_t{duration} * 20, 0, INT32_MAX)));
  if (!running) return false;
  picture.copyRect(area, saved, whole);
  presentPicture(picture);
  return true;
}
