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

// Shows picture as drawn and waits in steps of 100 ms until any button is released (the
// message-click input mode, with the text published for the runner). False when the program
// stopped.
bool clickWait(const TPicture& picture, const std::string& text_cp932);
