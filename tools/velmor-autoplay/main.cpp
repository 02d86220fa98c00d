// velmor-autoplay: the real game played headless through the runner by a simple strategy, on
// many seeds, one CSV row a day and a summary line a game (usage in autoplay_args.h).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "autoplay_args.h"
#include "fault_hunt.h"
#include "game_player.h"
#include "platform/files.h"
#include "plot_svg.h"
#include "private_game_folder.h"
#include "random_strategy.h"
#include "seed_pool.h"

namespace {

// The time the shortening of one fault may take before its best list so far is written.
constexpr int32_t kShrinkSeconds = 600;

// Found through the running program's own link, so the defaults do not depend on the folder it was
// started from; the current folder stands in when the link cannot be read.
std::filesystem::path selfFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(".") : exe.parent_path();
}

}  // namespace

// Checks arguments, folders and output files before the first game, then plays the seeds and
// reports them in seed order. Exit code 2 means bad arguments, 1 a folder or file that could not
// be used, 3 at least one failed game, 0 none.
int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  TAutoplayArgs args;
  std::string why;
  if (!parseAutoplayArgs(argc, argv, args, why)) {
    std::cerr << "velmor-autoplay: " << why << "\n" << kAutoplayUsage;
    return 2;
  }
  TPlayOptions options;
  options.runner_bin = args.runner.empty() ? (selfFolder() / "velmor-run").string() : args.runner;
  // Absolute, as a recording runner starts in the record folder.
  options.runner_bin = std::filesystem::absolute(options.runner_bin).string();
  // By default the `game` folder beside the program's own: a program in /x/bin plays in /x/game.
  options.game_dir =
      args.game_dir.empty() ? (selfFolder().parent_path() / "game").string() : args.game_dir;
  options.game_dir = std::filesystem::absolute(options.game_dir).string();
  if (!std::filesystem::is_directory(std::filesystem::path(options.game_dir) / "data")) {
    std::cerr << "velmor-autoplay: no data folder in " << options.game_dir << "\n";
    return 1;
  }
  // Made and dropped at once, just to refuse an unknown name early; each game makes its own with
  // its seed.
  if (!makeStrategy(args.strategy, options.game_dir)) {
    std::cerr << "velmor-autoplay: unknown strategy '" << args.strategy << "'\n";
    return 2;
  }
  options.max_days = args.max_days;
  options.trace = args.trace;
  const bool hunting = args.strategy == "random";
  // 300 random waits and 400 for the closer give a day 700, so the closer has its full share
  // before the bound is reached.
  if (hunting) options.waits_per_day = kRandomWaitsPerDay + kCloserWaits;
  const std::string found_dir = std::filesystem::absolute(args.found).lexically_normal().string();
  if (hunting && !prepareRecordFolder(found_dir, why)) {
    std::cerr << "velmor-autoplay: " << why << "\n";
    return 1;
  }

  // Stays empty when nothing is recorded, which is what the games test below.
  std::string record_dir;
  if (!args.record.empty()) {
    record_dir = std::filesystem::absolute(args.record).lexically_normal().string();
    if (!prepareRecordFolder(record_dir, why)) {
      std::cerr << "velmor-autoplay: " << why << "\n";
      return 1;
    }
  }

  std::ofstream csv_file;
  if (!args.csv.empty()) {
    csv_file.open(args.csv, std::ios::binary);
    if (!csv_file) {
      std::cerr << "velmor-autoplay: cannot write " << args.csv << "\n";
      return 1;
    }
  }
  std::ostream& csv = args.csv.empty() ? std::cout : csv_file;
  csv << csvHeader() << "\n";

  // Progress rewrites one terminal line with \r, so it is left out when standard error goes to a
  // file or pipe.
  const bool progress = ::isatty(2) != 0;
  // Both ends count: seeds 5 to 8 are 4 games.
  const uint64_t games_wanted = args.last_seed - args.first_seed + 1;
  std::mutex progress_mutex;
  uint64_t games_done = 0;
  // Runs on several threads at once with more than one job. Strategy, record and options copy are
  // therefore local to the call, and the shared count of finished games is changed under its
  // mutex.
  const auto play = [&](uint64_t seed) {
    TSeedGame game;
    game.seed = seed;
    std::unique_ptr<TStrategy> strategy = makeStrategy(args.strategy, options.game_dir, seed);
    TGameRecord record;
    std::string error;
    // The game is not played without its record, but still returns an end, so that its summary
    // line is written.
    if (!record_dir.empty() && !record.open(record_dir, seed, strategy->name(), error)) {
      game.error = error;
      game.end = {seed, "runner_failed", 0, {}};
      return game;
    }
    const auto on_day = [&](const TDayRow& row) {
      game.rows.push_back(row);
      if (progress && args.jobs == 1)
        std::cerr << "\rseed " << seed << " (" << seed - args.first_seed + 1 << "/"
                  << games_wanted << ") day " << row.day << "   " << std::flush;
    };
    // A copy, as the click list and the game folder set below belong to this game alone.
    TPlayOptions o = options;
    std::vector<std::string> sent;
    // Declared out here so that the folder outlives playGame and the writing of the fault script,
    // and goes when the call returns.
    std::optional<TPrivateGameFolder> own_folder;
    if (hunting) {
      o.sent = &sent;
      own_folder.emplace(options.game_dir);
      o.game_dir = own_folder->path();
    }
    game.end = playGame(*strategy, seed, o, on_day, record_dir.empty() ? nullptr : &record);
    if (!record_dir.empty() && !record.close(error)) game.error = error;
    if (hunting && faultOutcome(game.end.how)) {
      TFaultScript found;
      // Takes the shared options, not `o`, which points to this game's click list and folder.
      // Success also leaves its message in `error`, the one text printed for a game.
      if (!writeFaultScript(game.end, sent, options, found_dir, args.shrink_tries,
                            kShrinkSeconds, found, error))
        game.error = error;
      else
        game.error = summaryLine(strategy->name(), game.end) + ": " + std::to_string(found.steps) +
                     " of " + std::to_string(found.steps_before) + " clicks in " + found.file;
    }
    if (progress && args.jobs > 1) {
      std::lock_guard<std::mutex> lock(progress_mutex);
      std::cerr << "\r" << ++games_done << "/" << games_wanted << " games   " << std::flush;
    }
    return game;
  };
  std::vector<TPlottedGame> games;
  int failures = 0;
  // This callback runs on the main thread, one game at a time in seed order, so the CSV, `games`
  // and `failures` need no lock.
  playSeeds(args.first_seed, args.last_seed, args.jobs, play, [&](const TSeedGame& game) {
    for (const TDayRow& row : game.rows) csv << csvLine(args.strategy, row) << "\n";
    csv << summaryLine(args.strategy, game.end) << "\n";
    // Finished games are handed to the file even if a later one is interrupted.
    csv.flush();
    games.push_back({game.seed, game.rows});
    if (faultOutcome(game.end.how)) ++failures;
    if (!game.error.empty()) {
      if (progress) std::cerr << "\r\033[K";
      std::cerr << "velmor-autoplay: seed " << game.seed << ": " << game.error << "\n";
      // Counts a game whose error came without a fault, such as a record that failed to close; a
      // fault was counted above, so no game counts twice.
      if (!faultOutcome(game.end.how)) ++failures;
    }
  });
  if (progress) std::cerr << "\r\033[K";
  // A plot that cannot be written returns 1 even when games failed as well.
  if (!args.plot.empty() && !writePlotSvg(args.plot, games, why)) {
    std::cerr << "velmor-autoplay: " << why << "\n";
    return 1;
  }
  return failures == 0 ? 0 : 3;
}
