// The balance player: a short game per strategy on a fixed seed, its CSV (one row a day, the
// right columns, the same twice for one seed), its plot, and its record of a game: the script
// it sent and the save at the end, the same twice and the same when the runner replays it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_view.h"
#include "plot_svg.h"
#include "state/save_file.h"
#include "strategy.h"
#include "tools/temp_folder.h"

namespace {

constexpr int kDays = 3;

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string f;
  while (std::getline(in, f, ',')) fields.push_back(f);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// Whether every tag of `svg` is closed in order, and it is one <svg> element.
bool wellFormed(const std::string& svg) {
  std::vector<std::string> open;
  size_t at = svg.find("<svg");
  if (at == std::string::npos) return false;
  for (; at != std::string::npos; at = svg.find('<', at + 1)) {
    const size_t end = svg.find('>', at);
    if (end == std::string::npos) return false;
    const std::string tag = svg.substr(at + 1, end - at - 1);
    if (tag.empty()) return false;
    if (tag.back() == '/') continue;
    const std::string name =
        tag.substr(tag[0] == '/' ? 1 : 0, tag.find_first_of(" \n") - (tag[0] == '/' ? 1 : 0));
    if (tag[0] != '/') {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      return false;
    } else {
      open.pop_back();
      if (open.empty()) return svg.find('<', end) == std::string::npos;
    }
  }
  return false;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where two files part, for a failure message shorter than both; "none" when they are equal.
std::string firstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return at == a.size() && at == b.size() ? "none" : "byte " + std::to_string(at);
}

int exitCode(const std::string& cmd) {
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class AutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                              tmp.file("data"));
  }

  // The command that plays `strategy` on seed 7 for kDays days into `csv`.
  std::string command(const std::string& strategy, const std::string& csv,
                      const std::string& extra) const {
    return std::string("'") + VELMOR_AUTOPLAY_BIN + "' --strategy " + strategy +
           " --seeds 7 --max-days " + std::to_string(kDays) + " --game-dir '" + tmp.path() +
           "' --runner '" + VELMOR_RUN_BIN + "' --csv '" + csv + "' " + extra;
  }

  // Plays `strategy` on seed 7 for kDays days; the CSV it wrote, empty when it failed.
  std::string play(const std::string& strategy, const std::string& extra = {}) {
    const std::string csv = tmp.file(strategy + ".csv");
    const std::string cmd = command(strategy, csv, extra) + " 2>&1";
    EXPECT_EQ(exitCode(cmd), 0) << cmd;
    return readAll(csv);
  }

  // Checks one day a row, in order, with every column, and the summary at the end.
  static void expectDailyRows(const std::string& csv, const std::string& strategy) {
    std::stringstream in(csv);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const std::vector<std::string> header = fieldsOf(line);
    ASSERT_EQ(header.size(), 12u) << line;
    EXPECT_EQ(header[2], "day");
    EXPECT_EQ(header[4], "money");
    int64_t day = 0;
    std::string summary;
    while (std::getline(in, line)) {
      if (line.rfind("# ", 0) == 0) {
        summary = line;
        continue;
      }
      const std::vector<std::string> f = fieldsOf(line);
      ASSERT_EQ(f.size(), header.size()) << line;
      EXPECT_EQ(f[0], strategy);
      EXPECT_EQ(f[1], "7");
      EXPECT_EQ(std::stoll(f[2]), day) << line;
      ++day;
    }
    EXPECT_EQ(day, kDays) << csv;
    EXPECT_EQ(summary, "# " + strategy + " seed 7: day_cap on day " + std::to_string(kDays)) << csv;
  }

  TTempFolder tmp;
};

TEST_F(AutoplayTest, IdlePlaysDayByDayRepeatsItsSeedAndPlotsTheGame) {
  const std::string first = play("idle", "--plot '" + tmp.file("curves.svg") + "'");
  expectDailyRows(first, "idle");
  EXPECT_EQ(play("idle"), first);
  std::ifstream in(tmp.file("curves.svg"), std::ios::binary);
  std::stringstream svg;
  svg << in.rdbuf();
  EXPECT_TRUE(wellFormed(svg.str()));
  EXPECT_EQ(count(svg.str(), "<polyline"), 4u);
}

TEST_F(AutoplayTest, CarefulPlaysDayByDay) { expectDailyRows(play("careful"), "careful"); }

TEST_F(AutoplayTest, GreedyPlaysDayByDay) { expectDailyRows(play("greedy"), "greedy"); }

// Two recordings of one game and a replay of its script by the runner alone, started in a
// folder of its own on another game folder, end in the same save image byte for byte.
TEST_F(AutoplayTest, CarefulRecordsOneSaveTwiceAndItsScriptReplaysToIt) {
  const std::string csv = play("careful", "--record '" + tmp.file("first") + "'");
  expectDailyRows(csv, "careful");
  EXPECT_EQ(play("careful", "--record '" + tmp.file("second/nested") + "'"), csv);
  const std::string first = readAll(tmp.file("first/seed-7.sav"));
  ASSERT_EQ(first.size(), kSaveSize);
  EXPECT_EQ(firstDifference(first, readAll(tmp.file("second/nested/seed-7.sav"))), "none");
  TSaveRecords records;
  ASSERT_TRUE(parseSaveImage(std::vector<uint8_t>(first.begin(), first.end()), records));
  EXPECT_EQ(records.hero.day, kDays);  // the records at the end, not those of a new game

  const std::string script = readAll(tmp.file("first/seed-7.txt"));
  EXPECT_EQ(firstDifference(script, readAll(tmp.file("second/nested/seed-7.txt"))), "none");
  EXPECT_NE(script.find("\nseed 7\nwait-input\n"), std::string::npos) << script;
  EXPECT_NE(script.find("\nclick "), std::string::npos);
  const std::string tail = "\nsave seed-7.sav\nclose\n";
  ASSERT_GE(script.size(), tail.size());
  EXPECT_EQ(script.substr(script.size() - tail.size()), tail);

  const TTempFolder other_game, replay;
  std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                            other_game.file("data"));
  const std::string cmd = "cd '" + replay.path() + "' && '" + VELMOR_RUN_BIN + "' --game-dir '" +
                          other_game.path() + "' --script '" + tmp.file("first/seed-7.txt") +
                          "' > dumps.jsonl";
  ASSERT_EQ(exitCode(cmd), 0) << cmd;
  EXPECT_EQ(count(readAll(replay.file("dumps.jsonl")), "\n"), count(script, "\ndump -"));
  const std::string replayed = readAll(replay.file("seed-7.sav"));
  ASSERT_EQ(replayed.size(), kSaveSize);
  EXPECT_EQ(firstDifference(replayed, first), "none");
}

TEST_F(AutoplayTest, RecordRefusesAFolderItCannotCreate) {
  const std::string file = tmp.write("plain-file", "not a folder");
  for (const std::string& dir : {file, file + "/under"}) {
    const std::string out = tmp.file("refusal.txt");
    const std::string cmd =
        command("idle", tmp.file("idle.csv"), "--record '" + dir + "'") + " > '" + out + "' 2>&1";
    EXPECT_EQ(exitCode(cmd), 1) << cmd;
    EXPECT_NE(readAll(out).find("velmor-autoplay: cannot create the record folder " + dir),
              std::string::npos)
        << readAll(out);
  }
  EXPECT_EQ(exitCode("'" + std::string(VELMOR_AUTOPLAY_BIN) + "' --record > /dev/null 2>&1"), 2);
}

// A game folder without its data is refused before any game, not played as an empty one.
TEST_F(AutoplayTest, RefusesAGameFolderWithoutData) {
  const std::string out = tmp.file("refusal.txt");
  const std::string cmd = "'" + std::string(VELMOR_AUTOPLAY_BIN) +
                          "' --strategy careful --seeds 1-1 --max-days 1 --game-dir '" +
                          tmp.file("nowhere") + "' > '" + out + "' 2>&1";
  EXPECT_EQ(exitCode(cmd), 1) << cmd;
  EXPECT_NE(readAll(out).find("no data folder"), std::string::npos) << readAll(out);
}

// A runner that reports undefined behaviour: the report is passed on, and the run fails though
// the game itself went on to its end.
TEST_F(AutoplayTest, ARunnersSanitizerReportIsShownAndFailsTheRun) {
  const std::string runner = tmp.write(
      "reporting-runner.sh",
      std::string("#!/bin/sh\n") +
          "echo 'src/raid/raid_results.cpp:113:5: runtime error: signed integer overflow' >&2\n" +
          "echo 'SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior' >&2\n" + "exec '" +
          VELMOR_RUN_BIN + "' \"$@\"\n");
  std::filesystem::permissions(runner, std::filesystem::perms::owner_all);
  const std::string out = tmp.file("report.txt");
  const std::string cmd = "'" + std::string(VELMOR_AUTOPLAY_BIN) +
                          "' --strategy idle --seeds 7 --max-days 1 --game-dir '" + tmp.path() +
                          "' --runner '" + runner + "' --csv '" + tmp.file("idle.csv") + "' > '" +
                          out + "' 2>&1";
  EXPECT_EQ(exitCode(cmd), 3) << cmd;
  const std::string said = readAll(out);
  EXPECT_NE(said.find("raid_results.cpp:113:5: runtime error: signed integer overflow\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("velmor-autoplay: seed 7: 1 sanitizer report(s) from the runner"),
            std::string::npos)
      << said;
  EXPECT_NE(readAll(tmp.file("idle.csv")).find("runner_failed"), std::string::npos);
}

TEST(AutoplayPlot, OnePolylinePerGameAndSeriesInAWellFormedSvg) {
  std::vector<TPlottedGame> games(3);
  for (size_t g = 0; g < games.size(); ++g) {
    games[g].seed = g + 1;
    for (int64_t d = 0; d < 5 + static_cast<int64_t>(g); ++d) {
      TDayRow r;
      r.day = d;
      r.money = 300 - d * 40;
      r.reputation = d;
      r.anger = d * 3;
      r.stage = d / 2;
      games[g].rows.push_back(r);
    }
  }
  const std::string svg = plotSvg(games);
  EXPECT_TRUE(wellFormed(svg)) << svg;
  EXPECT_EQ(count(svg, "<polyline"), games.size() * 4);
  for (const char* series : {">money<", ">reputation<", ">anger<", ">stage<"})
    EXPECT_EQ(count(svg, series), 1u) << series;
  EXPECT_EQ(count(svg, "data-seed=\"3\""), 4u);
}

}  // namespace

// The careful keeper's guard of the light stone: at stage 14 the witch (the guest whose turn-away
// row is "お断りする") comes in only as the day's first visitor, and only while every room before
// the stone's has a trap with uses to spare. A mistake here ends its games by losing the stone.
TEST(AutoplayCareful, LetsTheWitchInOnlyToAFreshlyTrappedDungeon) {
  struct TCase {
    int stage, visits, first_room_uses;
    size_t row;
  };
  const TCase cases[] = {
      {14, 1, 8, 0},  // first visitor, trapped: in
      {14, 2, 8, 1},  // the day's second visitor: away
      {14, 1, 2, 1},  // a trap nearly spent: away
      {14, 1, 0, 1},  // no trap at all: away
      {8, 2, 0, 0},   // other stages: every guest in
  };
  const std::unique_ptr<TStrategy> careful = makeStrategy("careful", VELMOR_GAME_DIR);
  ASSERT_TRUE(careful);
  const auto room = [](int left, int trap, int uses) {
    return "{\"left\":" + std::to_string(left) +
           ",\"top\":2,\"width\":5,\"height\":5,\"trap\":" + std::to_string(trap) +
           ",\"trap_uses\":" + std::to_string(uses) +
           ",\"box\":255,\"treasure\":255,\"monster\":255}";
  };
  for (const TCase& c : cases) {
    const std::string dump =
        "{\"main_state_name\":\"next_visitor\",\"hero\":{\"stage\":" + std::to_string(c.stage) +
        "},\"day\":{\"visits_today\":" + std::to_string(c.visits) + "},\"dungeon\":{\"rooms\":[[" +
        room(1, 255, 0) + "," + room(7, c.first_room_uses > 0 ? 3 : 255, c.first_room_uses) + "," +
        room(13, 3, 8) + "," + room(13, 255, 0) + "]]},\"hut\":{\"count\":0}," +
        "\"input\":{\"kind\":\"scene_choice\",\"targets\":[" +
        "{\"rect\":[0,0,10,10],\"label\":\"　中に入れる\"}," +
        "{\"rect\":[0,10,10,20],\"label\":\"　お断りする（魔王様は喜ぶが、評判は落ちる）\"}]}}";
    const TGameView view(dump);
    ASSERT_TRUE(view.valid());
    EXPECT_EQ(careful->onChoice(view), c.row)
        << "stage " << c.stage << ", visit " << c.visits << ", uses " << c.first_room_uses;
  }
}
