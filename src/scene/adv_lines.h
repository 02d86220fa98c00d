#pragma once
// Finding label lines: a whole-line match without regard to letter case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Letter case is ignored for single-byte letters only; the second byte of a two-byte character
// is compared exactly (it may fall in the range of ASCII letters).
bool advSameText(std::string_view a, std::string_view b);
// The text with single-byte capitals made small (two-byte characters kept), so that texts
// that advSameText calls equal give equal keys.
std::string advFoldCase(std::string_view text);
// Index of the first line equal to wanted, or -1.
int32_t advFindLine(const std::vector<std::string>& lines, std::string_view wanted);
