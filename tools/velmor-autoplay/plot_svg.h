#pragma once
// The curves of a set of games as an SVG drawn by hand: four panels (money, reputation, anger,
// stage) over the days, one polyline per game in each, with axes and ticks.
#include <string>
#include <vector>

#include "day_row.h"

struct TPlottedGame {
  uint64_t seed = 0;
  std::vector<TDayRow> rows;
};

std::string plotSvg(const std::vector<TPlottedGame>& games);
bool writePlotSvg(const std::string& file, const std::vector<TPlottedGame>& games,
                  std::string& why);
