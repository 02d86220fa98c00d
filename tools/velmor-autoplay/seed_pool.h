#pragma once
// Plays a range of seeds on several threads at once, one runner per game, and hands the games
// back in seed order, so that the output of N jobs is the output of one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "day_row.h"

// What one game leaves for the output.
struct TSeedGame {
  uint64_t seed = 0;
  std::vector<TDayRow> rows;
  TGameEnd end;
  std::string error;  // a failure beside the game's own end (its record could not be kept)
};

// Calls `play` for every seed of first..last on up to `jobs` threads, and `done` on the calling
// thread for each game in seed order, as soon as it and every game before it are played.
void playSeeds(uint64_t first, uint64_t last, int32_t jobs,
               const std::function<TSeedGame(uint64_t)>& play,
               const std::function<void(const TSeedGame&)>& done);
