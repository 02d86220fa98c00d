#pragma once
// The handler pairs that the hero battle and the raid put in place of the window's own for
// their length. They carry no data; neither plays the click sound, and neither looks at the
// button. What each does in a mode is the substitute column of kInputModeTable
// (input/input_modes.h).
#include <cstdint>

#include "input/handlers.h"

class Tdmb_click {
 public:
  void dmb_MouseUp(TMouseButton button, int32_t x, int32_t y);
  // kModeBattleCommand highlights the battle menu and shows the battle's hover panel
  // (input/mode_hooks.h).
  void dmb_MouseMove(bool from_window, int32_t x, int32_t y);
  static TMouseHandlers pair();
};

class Tdf3_click {
 public:
  // kModeRaidPause is the raid's message pause: a click cuts it short.
  void df3_MouseUp(TMouseButton button, int32_t x, int32_t y);
  // Nothing: the raid screen copies back_picture itself.
  void df3_MouseMove(bool from_window, int32_t x, int32_t y);
  static TMouseHandlers pair();
};
