#pragma once
// Every loader of the game and the tools fed damaged inputs from one seed: packs, the nine
// tables, scene files (decoded, and played through the interpreter), saves, the runner's
// script lines, and files of every size and kind (sparse, FIFO, folder, link). A loader may refuse
// anything; it must not crash, hang or take memory beyond its format, and what it accepts must hold
// up (an accepted save writes back as read, an accepted table passes the range checks). The
// sanitizer build turns any memory fault into a failure.
#include <cstdint>
#include <string>
#include <vector>

struct TFuzzReport {
  uint64_t cases = 0;
  uint64_t accepted = 0;
  std::vector<std::string> failures;  // one line each, with the seed and case number
};

// Runs `cases` inputs per loader in scratch_dir (an existing, empty folder). Installs the
// headless platform when none is installed; clears the data tables and the game records.
TFuzzReport fuzzLoaders(uint64_t seed, uint64_t cases, const std::string& scratch_dir);
