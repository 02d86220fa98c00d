#pragma once
// The raid's message box, sliding in with its little scene of figures and effects, and that
// scene alone. Both give false when the program stopped.
#include <cstdint>
#include <string>

#include "gfx/picture.h"

bool raidMessage(TPicture& back, const std::string& text_cp932, int32_t kind, int32_t visitor_kind,
                 int32_t number, bool animated, bool middle_box);

// mode 0 a trap, 1 a treasure, 2 the visitor strikes, 3 the monster strikes, 4 a fall.
bool raidAnimation(TPicture& back, int32_t mode, int32_t visitor_kind, int32_t number,
                   int32_t variant);
