#pragma once
// The end of a day on the town's screen: the day's results and the month's settlement, each a
// block of lines over the central panel, shown until the player clicks.
#include <string>

#include "gfx/picture.h"

// The lines (CP932, "\r" between them) white with a black edge, size 18, in kDayResultsText.
void drawDayResults(TPicture& picture, const std::string& text_cp932);

// The settlement: the central panel of base darkened and written on, then faded in onto the
// same panel of shown.
void showMonthSettlement(TPicture& base, TPicture& shown, const std::string& text_cp932);

