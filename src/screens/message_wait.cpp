#include "screens/message_wait.h"

#include <array>

#include "gfx/screen.h"
#include "input/click_wait.h"
#include "screens/dungeon_screen.h"
#include "screens/menu_screen.h"

bool messageWait(const std::string& text) {
  const std::array<std::string, 1> lines{text};
  drawMessagePanel(back_picture, lines, 0, -1);
  return clickWait(back_picture, text);
}

bool dungeonMessageWait(const std::string& text) {
  const std::array<std::string, 1> lines{text};
  drawDungeonMessage(back_picture, lines, 0, -1);
  return clickWait(back_picture, text);
}
