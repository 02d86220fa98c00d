#pragma once
// Text that takes its time: typed out character by character, or a number that stays up for a
// while. Both wait through WaitTime, so the mouse handlers in force keep running.
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "gfx/text_layout.h"

// Reveals text character by character, copying picture to the window after each step.
void bm_typeText(const std::string& text, TPicture& picture, TRect rect, int32_t delay,
                 TLineStart start = TLineStart::AfterBlank);
bool bm_stateNumDraw(TPicture& picture, int32_t x, int32_t y, int32_t duration, int32_t number,
                     TFont& font);
