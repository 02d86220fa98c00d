#pragma once
// The rows of the options screen: what each says for the settings in force, and what a click
// on it changes. Pure, so the tests walk every row without a window.
#include <cstdint>
#include <string>

#include "platform/player_settings.h"

inline constexpr int32_t kOptionRows = 12;
inline constexpr int32_t kOptionHelp = kOptionRows - 2;   // opens the help pages
inline constexpr int32_t kOptionClose = kOptionRows - 1;  // the last row closes the screen

// Row i's text (CP932), with its value.
std::string optionRowText(const TPlayerSettings& s, int32_t row);
// A left click (forward) or right click (back) on row i: the next or the previous value,
// round; volumes go in steps of 10.
void stepOption(TPlayerSettings& s, int32_t row, bool forward);
