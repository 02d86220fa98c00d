#pragma once
// The monster hut's summary, shown by the information menu's monster list while no entry is
// under the pointer. CP932, lines broken with "\r".
#include <cstdint>
#include <string>

std::string hutSummaryText(int32_t capacity, int32_t owned, int32_t feed_total, int32_t tax);
