#pragma once
// What the random player does with a fault it met: it shortens the game to the fewest clicks
// that still end in the same fault, replaying every candidate on a fresh runner from which the
// day closer plays on, and writes the runner script that reaches it.
#include <string>
#include <vector>

#include "day_row.h"
#include "game_player.h"

struct TFaultScript {
  std::string file;  // where the script was written
  size_t steps = 0, steps_before = 0;
  bool reproduced = false;  // false: the whole game did not show the fault again, kept whole
};

// `sent` holds every line the faulty game sent to its runner; the script goes to
// DIR/found-seed-N.txt. Tries at most `max_tries` replays, started within `max_seconds`.
bool writeFaultScript(const TGameEnd& end, const std::vector<std::string>& sent,
                      const TPlayOptions& options, const std::string& dir, int32_t max_tries,
                      int32_t max_seconds, TFaultScript& out, std::string& why);
