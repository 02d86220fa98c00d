// Days of a whole game played headless, as velmor-autoplay and the runner's tests play them: the
// careful keeper's first days are recorded once by velmor-autoplay, then replayed in-process by
// the runner, every wait, effect and scene included. The figure to watch is seconds per day.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "game_sections.h"
#include "platform/audio.h"
#include "platform/backends/headless/headless_audio.h"
#include "platform/backends/headless/headless_platform.h"
#include "script_runner.h"
#include "shell/main_window.h"
#include "text/cp932.h"

namespace {

constexpr int kRecordedDays = 20;

struct TRecordedGame {
  std::string folder;  // a game folder with the built data, where the replays run
  std::string script;
  int days = 0;
  std::ptrdiff_t dumps = 0;  // the script's "dump -" lines
  ~TRecordedGame() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
};

// Records the careful keeper's first days once; empty script when that failed.
const TRecordedGame& recordedGame() {
  static const TRecordedGame game = [] {
    TRecordedGame g;
    namespace fs = std::filesystem;
    g.folder = (fs::temp_directory_path() / ("velmor_bench_days_" + std::to_string(::getpid())))
                   .string();
    fs::remove_all(g.folder);
    fs::create_directories(g.folder);
    fs::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data", g.folder + "/data");
    const std::string cmd = std::string("'") + VELMOR_AUTOPLAY_BIN +
                            "' --strategy careful --seeds 1 --max-days " +
                            std::to_string(kRecordedDays) + " --record '" + g.folder +
                            "/record' --csv '" + g.folder + "/days.csv' > /dev/null";
    if (std::system(cmd.c_str()) != 0) return g;
    std::ifstream script(g.folder + "/record/seed-1.txt"), csv(g.folder + "/days.csv");
    std::stringstream text;
    text << script.rdbuf();
    g.script = text.str();
    for (size_t at = g.script.find("dump -"); at != std::string::npos;
         at = g.script.find("dump -", at + 1))
      ++g.dumps;
    std::string line;
    while (std::getline(csv, line)) ++g.days;
    --g.days;  // the header
    return g;
  }();
  return game;
}

void BM_HeadlessCarefulDays(benchmark::State& state) {
  const TRecordedGame& game = recordedGame();
  if (game.script.empty() || game.days <= 0) {
    state.SkipWithError("velmor-autoplay could not record a game");
    return;
  }
  const std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(game.folder);
  std::ostringstream out, err;
  std::string first_replay;
  for (auto _ : state) {
    auto owned = std::make_unique<THeadlessPlatform>();
    THeadlessPlatform& platform = *owned;
    installPlatform(std::move(owned));
    installAudio(std::make_unique<THeadlessAudio>(platform));
    registerGameDumpSections();
    std::istringstream script(game.script);
    int code = 0;
    {
      TScriptRunner runner(platform, script, out, err);
      code = runner.run([] {
        setApplicationTitle(sj(kWindowCaption));
        if (FormCreate()) FormActivate();
      });
    }
    FormClose();
    installAudio(nullptr);
    // Every replay must play the same game: the same dumps, one line each.
    const std::string shown = out.str();
    const auto dumps = std::count(shown.begin(), shown.end(), '\n');
    out.str({});
    if (first_replay.empty()) first_replay = shown;
    if (code != 0 || dumps != game.dumps || shown != first_replay) {
      state.SkipWithError(("the replay went elsewhere: " + std::to_string(dumps) + " of " +
                           std::to_string(game.dumps) + " dumps; " + err.str())
                              .c_str());
      break;
    }
  }
  std::filesystem::current_path(before);
  state.counters["days"] = game.days;
  state.counters["s_per_day"] = benchmark::Counter(
      game.days, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessCarefulDays)->Unit(benchmark::kMillisecond);

}  // namespace
