#pragma once
// The command line of velmor-autoplay.
#include <cstdint>
#include <string>

struct TAutoplayArgs {
  std::string strategy = "careful";
  uint64_t first_seed = 1, last_seed = 1;
  int64_t max_days = 400;
  std::string csv, plot, game_dir, runner;
  bool trace = false;
};

inline constexpr const char* kAutoplayUsage =
    "usage: velmor-autoplay [--strategy careful|greedy|idle] [--seeds A-B|N] [--max-days N]\n"
    "                       [--csv FILE] [--plot OUT.svg] [--game-dir DIR] [--runner BIN]"
    " [--trace]\n";

bool parseAutoplayArgs(int argc, char** argv, TAutoplayArgs& args, std::string& why);
