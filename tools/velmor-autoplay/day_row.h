#pragma once
// What a game looked like at the start of one day, and how a game ended.
#include <cstdint>
#include <string>
#include <vector>

struct TDayRow {
  uint64_t seed = 0;
  int64_t day = 0, stage = 0, money = 0, reputation = 0, anger = 0, level = 0;
  int64_t huts = 0, rooms = 0, floors = 0, visitors = 0;  // floors: those with rooms
  std::vector<std::string> raids;  // the outcome of each raid of the day before
};

struct TGameEnd {
  uint64_t seed = 0;
  // "ending", "game_over_1".."game_over_3", "day_cap", "stuck" or "runner_failed".
  std::string how;
  int64_t day = 0;
  std::string state;  // the last state seen, for a stuck game
};

std::string csvHeader();
std::string csvLine(const std::string& strategy, const TDayRow& row);
std::string summaryLine(const std::string& strategy, const TGameEnd& end);
