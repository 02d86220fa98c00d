#pragma once
// The monster hut's summary, shown in the central panel by the information menu's monster
// list while no entry is under the pointer (input mode 14).
#include <cstdint>
#include <string>

// The text, CP932, lines broken with "\r".
std::string hutSummaryText(int32_t capacity, int32_t owned, int32_t feed_total, int32_t tax);

// back_picture restored from base_picture, the side labels, and the summary of the live hut.
void drawHutSummary();
