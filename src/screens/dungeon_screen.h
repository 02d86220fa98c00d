#pragma once
// The frame of the dungeon screens: grey ground, black map area, panel D and side column, and
// the dark header box; and the one-line message of panel D.
#include <cstdint>
#include <span>
#include <string>

#include "gfx/layout.h"
#include "gfx/picture.h"

inline constexpr TColor kDungeonGrey{130, 130, 130};
inline constexpr TColor kDungeonHeaderGrey{50, 50, 50};

void drawDungeonBackground(TPicture& picture);
// Clears panel D and draws line i + 1 of lines 0..last (white, size 15).
void drawDungeonMessage(TPicture& picture, std::span<const std::string> lines, int32_t last,
                        int32_t i);
