#pragma once
// Plays one game from the title on through the runner: it reads the dump of every wait, asks
// the strategy about menus, clicks everything else on, and records a row at each new day.
#include <functional>
#include <string>
#include <vector>

#include "day_row.h"
#include "game_record.h"
#include "strategy.h"

struct TPlayOptions {
  std::string runner_bin;
  std::string game_dir;
  int64_t max_days = 400;
  // Waits without a new day before the game counts as stuck in a loop of menus.
  int32_t waits_per_day = 4000;
  bool trace = false;  // every wait on stderr
  // Seconds the runner may take over one wait before the game counts as hung.
  int32_t hang_seconds = 120;
  // Sent to the runner right after the seed, before the first wait is read: a replay of part
  // of an earlier game, from which the strategy plays on.
  std::vector<std::string> prefix;
  // Every line sent to the runner is also kept here, when given.
  std::vector<std::string>* sent = nullptr;
};

// How a game ended that shows a fault of the game or of the runner, not of the strategy.
bool faultOutcome(const std::string& how);

// With a `record`, every line sent to the runner goes into its script too, the runner starts
// in its folder, and the game's records are saved there just before the close.
TGameEnd playGame(TStrategy& strategy, uint64_t seed, const TPlayOptions& options,
                  const std::function<void(const TDayRow&)>& on_day, TGameRecord* record = nullptr);
