#pragma once
// The raid's message box, sliding in with its little scene of figures and effects, and that
// scene alone. Both give false when the program stopped.
#include <cstdint>
#include <string>

#include "gfx/picture.h"

// monster_picture (an entry of pic_mons, -1 for none) is the fighting monster's own picture,
// which the enhanced look shows in place of the shared monster figure.
bool raidMessage(TPicture& back, const std::string& text_cp932, int32_t kind, int32_t visitor_kind,
                 int32_t number, bool animated, bool middle_box, int32_t monster_picture = -1);

// mode 0 a trap, 1 a treasure, 2 the visitor strikes, 3 the monster strikes, 4 a fall.
bool raidAnimation(TPicture& back, int32_t mode, int32_t visitor_kind, int32_t number,
                   int32_t variant, int32_t monster_picture = -1);
