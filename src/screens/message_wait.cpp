/*
 * Shows one text in a message panel of back_picture and blocks until click_result changes. The two
 * public functions differ only in the panel they draw; presenting, publishing the wait and looping
 * are shared.
 */
#include "screens/message_wait.h"

#include <array>

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "screens/dungeon_screen.h"
#include "screens/menu_screen.h"

namespace {

bool waitForAnyClick(const std::string& text) {
  presentPicture(back_picture);
  // Must precede the loop and the scope, whose predicate also compares click_result with this
  // mode.
  click_result = kModeMessageClick;
  TWaitState published;
  published.kind = TWaitKind::MessageClick;
  published.mode = kModeMessageClick;
  published.text = text;
  const TWaitScope scope(published, [] { return click_result == kModeMessageClick; });
  while (click_result == kModeMessageClick) {
    if (!WaitTime(100) || !running) return false;
  }
  return true;
}

}  // namespace

bool messageWait(const std::string& text) {
  const std::array<std::string, 1> lines{text};
  drawMessagePanel(back_picture, lines, 0, -1);
  return waitForAnyClick(text);
}

bool dungeonMessageWait(const std::string& text) {
  const std::array<std::string, 1> lines{text};
  drawDungeonMessage(back_picture, lines, 0, -1);
  return waitForAnyClick(text);
}
