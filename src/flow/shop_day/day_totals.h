#pragma once
// The day's totals applied at its end, and the results screen's text.
#include <string>

// money + sales (at most 9999), anger + its change (at least 0), reputation + its change
// (0..500), on the live hero.
void applyDayTotals();

// The results screen's lines with the totals and the dungeon's status after they were applied
// (CP932, "\r" between lines).
std::string dayResultsText();
