#include "fault_hunt.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "private_game_folder.h"
#include "random_strategy.h"
#include "step_shrink.h"

namespace {

// The clicks of a game: the steps the shrinking works on. Each is replayed after its wait.
std::vector<std::string> clicksOf(const std::vector<std::string>& sent) {
  std::vector<std::string> clicks;
  for (const std::string& line : sent)
    if (line.rfind("click ", 0) == 0) clicks.push_back(line);
  return clicks;
}

std::vector<std::string> prefixOf(const std::vector<std::string>& clicks,
                                  const std::vector<size_t>& kept) {
  std::vector<std::string> prefix;
  for (size_t i : kept) prefix.insert(prefix.end(), {"wait-input", clicks[i]});
  return prefix;
}

// The game replayed from `prefix`, the closer playing on; the lines sent into `sent`.
TGameEnd replay(const TGameEnd& end, const std::vector<std::string>& prefix,
                const TPlayOptions& options, std::vector<std::string>* sent) {
  const TPrivateGameFolder folder(options.game_dir);
  TPlayOptions o = options;
  o.game_dir = folder.path();
  o.prefix = prefix;
  o.sent = sent;
  o.trace = false;
  // A dead end must last its whole day; any other fault must show before the closer reaches a
  // day menu of its day, which keeps each replay short.
  o.max_days = end.how == "stuck" ? end.day + 1 : end.day;
  o.waits_per_day = kCloserWaits;
  TRandomStrategy closer(end.seed, true);
  return playGame(closer, end.seed, o, [](const TDayRow&) {});
}

}  // namespace

bool writeFaultScript(const TGameEnd& end, const std::vector<std::string>& sent,
                      const TPlayOptions& options, const std::string& dir, int32_t max_tries,
                      int32_t max_seconds, TFaultScript& out, std::string& why) {
  const std::vector<std::string> clicks = clicksOf(sent);
  out.steps_before = clicks.size();
  // A fault late in a long game costs a long replay each time: past the time allowed, every
  // further candidate counts as not showing it, and the shortest list found so far stands.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(max_seconds);
  const auto shows = [&](const std::vector<size_t>& kept) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    return replay(end, prefixOf(clicks, kept), options, nullptr).how == end.how;
  };
  std::vector<size_t> all(clicks.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = i;
  out.reproduced = replay(end, prefixOf(clicks, all), options, nullptr).how == end.how;
  const std::vector<size_t> kept = out.reproduced ? shrinkSteps(clicks.size(), shows, max_tries)
                                                  : all;
  out.steps = kept.size();

  std::vector<std::string> lines;
  if (!out.reproduced) {
    lines = sent;
  } else if (end.how == "stuck") {
    // The state the clicks reach is the dead end: the script stops there and shows it.
    lines = {"seed " + std::to_string(end.seed)};
    for (const std::string& l : prefixOf(clicks, kept)) lines.push_back(l);
    lines.insert(lines.end(), {"wait-input", "dump -", "close"});
  } else {
    replay(end, prefixOf(clicks, kept), options, &lines);
  }

  out.file = (std::filesystem::path(dir) / ("found-seed-" + std::to_string(end.seed) + ".txt"))
                 .string();
  std::ofstream script(out.file, std::ios::binary | std::ios::trunc);
  script << "# velmor-autoplay --strategy random, seed " << end.seed << ": " << end.how
         << " on day " << end.day << (end.state.empty() ? "" : " in " + end.state) << "\n";
  if (end.how == "stuck")
    script << "# at the last wait the day cannot end: opening the shop, linking or taking down\n"
           << "# the rooms that keep it shut, and building beside a lone entrance all fail\n";
  script << "# " << (out.reproduced ? "shortened" : "not reproduced on replay, kept") << ": "
         << out.steps << " of " << out.steps_before << " clicks\n"
         << "# replay on a game folder without saves:\n"
         << "#   velmor-run --game-dir GAME --script found-seed-" << end.seed << ".txt\n";
  for (const std::string& l : lines) script << l << "\n";
  script.close();
  if (!script) {
    why = "cannot write " + out.file;
    return false;
  }
  return true;
}
