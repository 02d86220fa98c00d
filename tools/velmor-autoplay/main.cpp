// velmor-autoplay: the real game played headless through the runner by a simple strategy, on
// many seeds, one CSV row a day and a summary line a game.
//   velmor-autoplay [--strategy careful|greedy|idle] [--seeds A-B] [--max-days N]
//                   [--csv FILE] [--plot OUT.svg] [--game-dir DIR] [--runner BIN] [--trace]
//                   [--record DIR]
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "autoplay_args.h"
#include "game_player.h"
#include "platform/files.h"
#include "plot_svg.h"

namespace {

std::filesystem::path selfFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(".") : exe.parent_path();
}

}  // namespace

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
  options.game_dir =
      args.game_dir.empty() ? (selfFolder().parent_path() / "game").string() : args.game_dir;
  options.game_dir = std::filesystem::absolute(options.game_dir).string();
  if (!std::filesystem::is_directory(std::filesystem::path(options.game_dir) / "data")) {
    std::cerr << "velmor-autoplay: no data folder in " << options.game_dir << "\n";
    return 1;
  }
  std::unique_ptr<TStrategy> strategy = makeStrategy(args.strategy, options.game_dir);
  if (!strategy) {
    std::cerr << "velmor-autoplay: unknown strategy '" << args.strategy << "'\n";
    return 2;
  }
  options.max_days = args.max_days;
  options.trace = args.trace;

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

  const bool progress = ::isatty(2) != 0;
  std::vector<TPlottedGame> games;
  int failures = 0;
  for (uint64_t seed = args.first_seed; seed <= args.last_seed; ++seed) {
    games.push_back({seed, {}});
    TGameRecord record;
    if (!record_dir.empty() && !record.open(record_dir, seed, strategy->name(), why)) {
      std::cerr << "velmor-autoplay: " << why << "\n";
      return 1;
    }
    const auto on_day = [&](const TDayRow& row) {
      csv << csvLine(strategy->name(), row) << "\n";
      games.back().rows.push_back(row);
      if (progress)
        std::cerr << "\rseed " << seed << " (" << seed - args.first_seed + 1 << "/"
                  << args.last_seed - args.first_seed + 1 << ") day " << row.day << "   "
                  << std::flush;
    };
    const TGameEnd end =
        playGame(*strategy, seed, options, on_day, record_dir.empty() ? nullptr : &record);
    if (progress) std::cerr << "\r\033[K";
    csv << summaryLine(strategy->name(), end) << "\n";
    csv.flush();
    if (end.how == "stuck" || end.how == "runner_failed") ++failures;
    if (!record_dir.empty() && !record.close(why)) {
      std::cerr << "velmor-autoplay: seed " << seed << ": " << why << "\n";
      ++failures;
    }
  }
  if (!args.plot.empty() && !writePlotSvg(args.plot, games, why)) {
    std::cerr << "velmor-autoplay: " << why << "\n";
    return 1;
  }
  return failures == 0 ? 0 : 3;
}
