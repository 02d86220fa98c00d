/*
 * Redraws an ever longer start of the text in the rect and presents it after each wait, unless the
 * player's settings ask for the whole text at once.
 */
#include <algorithm>

#include "fx/timed_text.h"
#include "gfx/present.h"
#include "gfx/text_draw.h"
#include "input/waits.h"
#include "platform/player_settings.h"

void bm_typeText(const std::string& text, TPicture& picture, TRect rect, int32_t delay,
                 TLineStart start) {
  if (playerSettings().text_at_once) {
    bm_textDraw(text, rect, picture, picture.font, start);
    presentPicture(picture);
    return;
  }
  size_t shown = 0;
  while (shown < text.size()) {
    // Never half a two-byte character: the step is the whole character at the next position.
    const auto length = bm_charLen(text, static_cast<int32_t>(shown) + 1);
    shown = std::min(text.size(), shown + static_cast<size_t>(length));
    // A wait that gives false ends the typing: the full text is drawn if the game still runs,
    // otherwise nothing more is.
    if (!WaitTime(delay)) {
      if (running) {
        bm_textDraw(text, rect, picture, picture.font, start);
        presentPicture(picture);
      }
      return;
    }
    if (running) {
      bm_textDraw(text.substr(0, shown), rect, picture, picture.font, start);
      presentPicture(picture);
    }
  }
}
