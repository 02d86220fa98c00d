#pragma once
// The fixed areas of the common menu screen (right and bottom exclusive).
#include "gfx/picture.h"

inline constexpr TRect kBackgroundArea{60, 60, 732, 556};
inline constexpr TRect kCharacterArea{20, 100, 220, 506};
inline constexpr TRect kCentralPanel{242, 20, 542, 486};
inline constexpr TRect kSideColumn{572, 20, 772, 486};
inline constexpr TRect kMessagePanel{20, 506, 772, 606};
// A monster's picture frame and its figures inside the central panel, shared by the catalog's
// monster entries and the monster card.
inline constexpr TRect kMonsterFrame{257, 35, 417, 245};
inline constexpr TRect kMonsterText{262, 260, 532, 476};
inline constexpr int32_t kVisitorBarWidth = 260;
inline constexpr int32_t kVisitorBarHeight = 36;
inline constexpr int32_t kVisitorBarX = 262;
inline constexpr int32_t kVisitorBarY = 430;
