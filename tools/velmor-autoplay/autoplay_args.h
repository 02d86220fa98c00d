/*
 * Holds the settings of an autoplay run, their defaults and the usage text. The parser writes only
 * the fields named on the command line, so a caller passes in a freshly made struct to get the
 * defaults for the rest.
 */
#pragma once
// The command line of velmor-autoplay.
#include <cstdint>
#include <string>

struct TAutoplayArgs {
  std::string strategy = "careful";
  // A single number sets both; after a successful parse of --seeds the first is not above the
  // last.
  uint64_t first_seed = 1, last_seed = 1;
  int64_t max_days = 400;
  std::string csv, plot, game_dir, runner;
  std::string record;  // --record DIR: each game's script and final save image go there
  bool trace = false;
};

// Nothing ties this text to the parser, so a new option or strategy has to be added here by hand.
inline constexpr const char* kAutoplayUsage =
    "usage: velmor-autoplay [--strategy careful|greedy|idle] [--seeds A-B|N] [--max-days N]\n"
    "                       [--csv FILE] [--plot OUT.svg] [--game-dir DIR] [--runner BIN]"
    " [--trace]\n"
    "                       [--record DIR]\n"
    "  --record DIR  creates DIR when missing and writes into it, for each game of seed N:\n"
    "                seed-N.txt, every command sent to the runner, as a runner script, and\n"
    "                seed-N.sav, the game's four records as a save-file image at its end.\n"
    "                Replay and watch one game on its own:\n"
    "                  velmor-run --game-dir build/game --script DIR/seed-N.txt > dumps.jsonl\n"
    "                The script's last lines are 'save seed-N.sav' and 'close': velmor-run\n"
    "                writes that save into the folder it is started in (not beside the script),\n"
    "                so start it in another folder and compare: cmp seed-N.sav DIR/seed-N.sav\n"
    "                The 'dump -' lines stay in the script: they print one JSON line per wait.\n";

// Skips argv[0]. On false, why holds the message and args may be partly filled; on true, why is
// untouched.
bool parseAutoplayArgs(int argc, char** argv, TAutoplayArgs& args, std::string& why);
