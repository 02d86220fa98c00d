#pragma once
// The destination lists of the treasure hunt and the capture: which ruins and grounds the
// story stage and the reputation open, and the lines their list screen shows.
#include <cstdint>
#include <string>
#include <vector>

// Ruin (capture ground) i is open when the reputation reaches its min_reputation and the stage
// its threshold; only entries 0..9 have thresholds.
bool ruinOpen(int32_t ruin, int32_t stage, int32_t reputation);
bool groundOpen(int32_t ground, int32_t stage, int32_t reputation);

// The open ruins (grounds) for the live hero, in table order.
std::vector<int32_t> openRuins();
std::vector<int32_t> openGrounds();

// "さて、どこへ行こうか？" (CP932), line 8 of the list screen.
std::string destinationPrompt();

// The table index behind list item `item`; -1 when there is none.
int32_t listedAt(const std::vector<int32_t>& listed, int32_t item);
