/*
 * Holds the settings of a run, the usage text that explains them and the parser that fills them.
 * The member initialisers are the defaults: the parser writes only the fields whose options are
 * given, so a caller passes in a fresh TAutoplayArgs.
 */
#pragma once
// The command line of velmor-autoplay.
#include <cstdint>
#include <string>

struct TAutoplayArgs {
  std::string strategy = "careful";
  // Both ends are included, and the parser accepts a range only when first_seed <= last_seed. A
  // single N sets both.
  uint64_t first_seed = 1, last_seed = 1;
  int64_t max_days = 400;
  // Empty unless given on the command line.
  std::string csv, plot, game_dir, runner;
  std::string record;  // --record DIR: each game's script and final save image go there
  std::string found = ".";  // --found DIR: where the random player writes a fault's script
  // The parser keeps this within 1 to 256, checked before the value is narrowed to 32 bits.
  int32_t jobs = 1;
  int32_t shrink_tries = 400;  // replays the shortening of one fault may take
  bool trace = false;
};

// Repeats the defaults of found and shrink_tries and the strategy names in prose, so a change to
// those must be made here too.
inline constexpr const char* kAutoplayUsage =
    "usage: velmor-autoplay [--strategy careful|builder|greedy|idle|reckless|random]\n"
    "                       [--seeds A-B|N] [--max-days N] [--jobs N] [--csv FILE]\n"
    "                       [--plot OUT.svg] [--game-dir DIR] [--runner BIN] [--trace]\n"
    "                       [--record DIR] [--found DIR] [--shrink-tries N]\n"
    "  --jobs N      plays N games at once, one runner each; the output is the same, in seed\n"
    "                order, as one game at a time.\n"
    "  --strategy random  clicks at random and checks that every day can end and every wait\n"
    "                offers something; a dead end, crash, hang or runner failure is shortened\n"
    "                to the fewest clicks that still show it, written as a runner script to\n"
    "                --found DIR (the current folder unless told) as found-seed-N.txt, and\n"
    "                the exit code is 3. --shrink-tries N bounds the replays of one\n"
    "                shortening (400 unless told).\n"
    "  --record DIR  creates DIR when missing and writes into it, for each game of seed N:\n"
    "                seed-N.txt, every command sent to the runner, as a runner script, and\n"
    "                seed-N.sav, the game's four records as a save-file image at its end.\n"
    "                Replay and watch one game on its own:\n"
    "                  velmor-run --game-dir build/game --script DIR/seed-N.txt > dumps.jsonl\n"
    "                The script's last lines are 'save seed-N.sav' and 'close': velmor-run\n"
    "                writes that save into the folder it is started in (not beside the script),\n"
    "                so start it in another folder and compare: cmp seed-N.sav DIR/seed-N.sav\n"
    "                The 'dump -' lines stay in the script: they print one JSON line per wait.\n";

// Starts at argv[1], as argv[0] is the program. Returns false with the reason in why, and leaves
// why untouched on success. The strategy name is stored unchecked, so an unknown one still returns
// true.
bool parseAutoplayArgs(int argc, char** argv, TAutoplayArgs& args, std::string& why);
