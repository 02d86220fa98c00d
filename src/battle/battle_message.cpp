/*
 * Draws a message into back_picture, presents it and polls click_result until it leaves -1 or the
 * program stops.
 */
#include "battle/battle_message.h"

#include <array>

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "screens/menu_screen.h"
#include "sound/tnoty.h"

bool battleMessageWait(const std::string& text) {
  const std::array<std::string, 1> lines{text};
  drawMessagePanel(back_picture, lines, 0, -1);
  presentPicture(back_picture);
  // Reset before the wait, or a click left from earlier would end it at once.
  click_result = -1;
  TWaitState published;
  published.kind = TWaitKind::MessageClick;
  published.mode = -1;
  published.text = text;
  const TWaitScope scope(published, [] { return click_result == -1; });
  while (click_result == -1) {
    WaitTime(100);
    if (!running) return false;
  }
  return running;
}

void playBattleSound(int32_t n) {
  // A negative n means silence, as does a missing player.
  if (n >= 0 && sound_player) sound_player->PlayFromPack(base_folder + kEffectsPack, n, 0);
}
