#pragma once
// The enhanced look's hover lines of the day menu: each entry's own line, and under it what
// the entry costs (SP, 円) and what it does.
#include <string>
#include <vector>

// Line 0 while the pointer rests on no entry, then one for each of the nine entries (CP932).
const std::vector<std::string>& dayMenuCostLines();

// The lines the day menu shows in the look in force.
const std::vector<std::string>& dayMenuHoverLines();
