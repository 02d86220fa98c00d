#pragma once
// The window's own mouse handlers, in force whenever no battle, raid or scene has put its
// pair in their place. What a release or a move does depends on click_result, the input mode
// of the waiting screen, as kInputModeTable (input/input_modes.h) gives it.
#include <cstdint>

#include "gfx/picture.h"
#include "input/handlers.h"

void FormMouseUp(TMouseButton button, int32_t x, int32_t y);
void FormMouseMove(bool from_window, int32_t x, int32_t y);
TMouseHandlers windowHandlers();
