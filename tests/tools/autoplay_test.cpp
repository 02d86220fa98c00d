// The balance player: a short game per strategy on a fixed seed, its CSV (one row a day, the
// right columns, the same twice for one seed), its plot, and its record of a game: the script
// it sent and the save at the end, the same twice and the same when the runner replays it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "day_closer.h"
#include "game_view.h"
#include "plot_svg.h"
#include "state/save_file.h"
#include "step_shrink.h"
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
    ASSERT_EQ(header.size(), 13u) << line;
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

// Games played at once come out as one at a time: the same rows and summaries in seed order.
TEST_F(AutoplayTest, JobsGiveTheSameCsvAsOneAtATime) {
  std::string csv[2];
  for (int j = 0; j < 2; ++j) {
    const std::string file = tmp.file("jobs" + std::to_string(j) + ".csv");
    const std::string cmd = command("careful", file, j == 0 ? "--jobs 1" : "--jobs 3") +
                            " --seeds 1-4 > /dev/null 2>&1";
    ASSERT_EQ(exitCode(cmd), 0) << cmd;
    csv[j] = readAll(file);
  }
  EXPECT_EQ(count(csv[0], "# careful seed "), 4u) << csv[0];
  EXPECT_EQ(firstDifference(csv[0], csv[1]), "none") << csv[0] << "\n---\n" << csv[1];
  EXPECT_LT(csv[0].find("seed 1:"), csv[0].find("seed 4:"));
}

// A short campaign of the dead-end hunter: every game ends by the day cap or the game's own
// end, or in a fault written as a runner script that starts a game and ends it, with exit code 3.
TEST_F(AutoplayTest, RandomCampaignEndsCleanlyOrWritesEachFault) {
  const std::string csv = tmp.file("random.csv"), found = tmp.file("found");
  const std::string cmd = command("random", csv, "--seeds 1-3 --jobs 3 --shrink-tries 20 --found '" + found + "'") +
                          " > /dev/null 2>&1";
  const int code = exitCode(cmd);
  const std::string rows = readAll(csv);
  size_t faults = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    const std::string head = "# random seed " + std::to_string(seed) + ": ";
    const size_t at = rows.find(head);
    ASSERT_NE(at, std::string::npos) << rows;
    const std::string how = rows.substr(at + head.size(), rows.find(' ', at + head.size()) -
                                                              at - head.size());
    if (how == "day_cap" || how.rfind("game_over", 0) == 0 || how == "ending") continue;
    ++faults;
    const std::string script = readAll(found + "/found-seed-" + std::to_string(seed) + ".txt");
    EXPECT_NE(script.find("\nseed " + std::to_string(seed) + "\n"), std::string::npos) << script;
    EXPECT_EQ(script.substr(script.size() - 7), "\nclose\n") << script;
  }
  EXPECT_EQ(code, faults == 0 ? 0 : 3) << cmd << "\n" << rows;
}

// A runner that dies at its third right click, whatever the screen: the hunter finds the crash
// and shortens the game to those three clicks, which replay to the same end.
TEST_F(AutoplayTest, RandomShortensAPlantedCrashToTheClicksThatCauseIt) {
  const std::string fake = tmp.write(
      "dying-runner.sh",
      "#!/bin/sh\n"
      "n=0\n"
      "while IFS= read -r line; do\n"
      "  printf '%s\\n' \"$line\"\n"
      "  case \"$line\" in \"click \"*\" right\") n=$((n + 1)); [ $n -ge 3 ] && exit 0 ;; esac\n"
      "done | '" +
          std::string(VELMOR_RUN_BIN) + "' \"$@\"\n");
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  const std::string csv = tmp.file("crash.csv"), found = tmp.file("found");
  std::string cmd = command("random", csv, "--found '" + found + "'");
  cmd.replace(cmd.find(VELMOR_RUN_BIN), std::string(VELMOR_RUN_BIN).size(), fake);
  EXPECT_EQ(exitCode(cmd + " > /dev/null 2>&1"), 3) << cmd;
  EXPECT_NE(readAll(csv).find("# random seed 7: crash on day"), std::string::npos)
      << readAll(csv);
  const std::string script = readAll(found + "/found-seed-7.txt");
  EXPECT_NE(script.find("shortened: 3 of "), std::string::npos) << script;
  EXPECT_EQ(count(script, "\nclick "), 3u) << script;
  EXPECT_EQ(count(script, "\nclick 400 300 right\n"), 3u) << script;
}

// The closer's mend of a shut shop: a room without a corridor is linked when the money allows,
// else taken down; a lone entrance gets a small room when the money allows. A taken-down room
// keeps its width in the records but is a free slot, as the game counts it.
TEST(AutoplayCloser, MendsTheRoomThatKeepsTheShopShut) {
  using A = TRoomFix::TAction;
  const auto room = [](int left, const char* links) {
    return "{\"left\":" + std::to_string(left) + ",\"top\":" + std::to_string(left) +
           ",\"width\":5,\"height\":5,\"links\":" + links + ",\"stairs\":255}";
  };
  struct TCase {
    const char* what;
    int money;
    std::string rooms;
    A action;
    int32_t room;
  };
  const std::string linked = room(1, "[1,-1,-1,-1]") + "," + room(7, "[0,-1,-1,-1]");
  const TCase cases[] = {
      {"all linked", 0, linked, A::kNone, -1},
      {"an unlinked room, money for a corridor", 30, linked + "," + room(13, "[-1,-1,-1,-1]"),
       A::kLink, 2},
      {"an unlinked room, no money", 29, linked + "," + room(13, "[-1,-1,-1,-1]"), A::kDismantle,
       2},
      {"an unlinked entrance and room, no money", 29,
       room(1, "[-1,-1,-1,-1]") + "," + room(7, "[-1,-1,-1,-1]"), A::kDismantle, 1},
      {"a lone entrance, money for a room", 90, room(1, "[-1,-1,-1,-1]"), A::kBuild, 0},
      {"a lone entrance, no money", 89, room(1, "[-1,-1,-1,-1]"), A::kNone, 0},
      {"a taken-down room is no room", 0, linked + "," + room(-1, "[-1,-1,-1,-1]"), A::kNone, -1},
  };
  for (const TCase& c : cases) {
    const TGameView view("{\"hero\":{\"money\":" + std::to_string(c.money) +
                         "},\"stock\":{\"room_builds\":[7]},\"dungeon\":{\"rooms\":[[" +
                         c.rooms + "],[],[]]}}");
    ASSERT_TRUE(view.valid()) << c.what;
    const TRoomFix fix = roomFix(view);
    EXPECT_EQ(fix.action, c.action) << c.what;
    if (c.action != A::kNone) {
      EXPECT_EQ(fix.room, c.room) << c.what;
    }
  }
}

// Delta debugging keeps exactly the steps a fault needs, in order, within its budget of tries.
TEST(AutoplayShrink, KeepsTheFewestStepsThatStillShowTheFault) {
  const auto has = [](const std::vector<size_t>& s, size_t i) {
    return std::find(s.begin(), s.end(), i) != s.end();
  };
  struct TCase {
    const char* what;
    size_t count;
    TShowsFault shows;
    std::vector<size_t> expected;
  };
  const TCase cases[] = {
      {"two scattered steps", 40, [&](const std::vector<size_t>& s) { return has(s, 3) && has(s, 31); },
       {3, 31}},
      {"any five steps", 20, [](const std::vector<size_t>& s) { return s.size() >= 5; },
       {0, 1, 2, 3, 4}},
      {"no step at all", 10, [](const std::vector<size_t>&) { return true; }, {}},
      {"every step", 6, [](const std::vector<size_t>& s) { return s.size() == 6; },
       {0, 1, 2, 3, 4, 5}},
      {"the last step", 1, [](const std::vector<size_t>& s) { return s.size() == 1; }, {0}},
  };
  for (const TCase& c : cases) {
    const std::vector<size_t> kept = shrinkSteps(c.count, c.shows, 1000);
    EXPECT_EQ(kept, c.expected) << c.what;
    EXPECT_TRUE(c.shows(kept)) << c.what;
  }
  int32_t tries = 0;
  const std::vector<size_t> partial = shrinkSteps(
      200, [&](const std::vector<size_t>& s) { return ++tries, has(s, 7) && has(s, 150); }, 6);
  EXPECT_LE(tries, 6);
  EXPECT_TRUE(has(partial, 7) && has(partial, 150));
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
// row is "お断りする") comes in only as the day's first visitor, only while every room before the
// stone's has a trap with uses to spare, and only while half of those rooms or more hold a monster
// with a third of its HP: a found stone ends the game, and traps alone let her through to it.
TEST(AutoplayCareful, LetsTheWitchInOnlyToAFreshlyTrappedAndGuardedDungeon) {
  struct TCase {
    int stage, visits, first_room_uses, first_hp, second_hp;  // a monster's HP of 90, -1 none
    size_t row;
  };
  const TCase cases[] = {
      {14, 1, 8, 60, 60, 0},  // first visitor, trapped and guarded: in
      {14, 1, 8, -1, 30, 0},  // one of the two rooms guarded: in
      {14, 2, 8, 60, 60, 1},  // the day's second visitor: away
      {14, 1, 2, 60, 60, 1},  // a trap nearly spent: away
      {14, 1, 0, 60, 60, 1},  // no trap at all: away
      {14, 1, 8, 1, 1, 1},    // the monsters knocked out by the day before: away
      {14, 1, 8, -1, -1, 1},  // no monster at all: away
      {8, 2, 0, -1, -1, 0},   // other stages: every guest in
  };
  const std::unique_ptr<TStrategy> careful = makeStrategy("careful", VELMOR_GAME_DIR);
  ASSERT_TRUE(careful);
  const auto room = [](int left, int trap, int uses, int monster) {
    return "{\"left\":" + std::to_string(left) +
           ",\"top\":2,\"width\":5,\"height\":5,\"trap\":" + std::to_string(trap) +
           ",\"trap_uses\":" + std::to_string(uses) +
           ",\"box\":255,\"treasure\":255,\"monster\":" + std::to_string(monster) + "}";
  };
  const auto monster = [](int hp) {
    return "{\"name\":\"m\",\"hp\":" + std::to_string(hp < 0 ? 90 : hp) +
           ",\"hp_max\":90,\"size\":1}";
  };
  for (const TCase& c : cases) {
    const std::string dump =
        "{\"main_state_name\":\"next_visitor\",\"hero\":{\"stage\":" + std::to_string(c.stage) +
        "},\"day\":{\"visits_today\":" + std::to_string(c.visits) + "},\"dungeon\":{\"rooms\":[[" +
        room(1, 255, 0, 255) + "," +
        room(7, c.first_room_uses > 0 ? 3 : 255, c.first_room_uses, c.first_hp < 0 ? 255 : 0) +
        "," + room(13, 3, 8, c.second_hp < 0 ? 255 : 1) + "," + room(13, 255, 0, 255) +
        "]]},\"hut\":{\"count\":2,\"capacity\":5,\"monsters\":[" + monster(c.first_hp) + "," +
        monster(c.second_hp) + "],\"placed\":[" + (c.first_hp < 0 ? "0" : "1") + "," +
        (c.second_hp < 0 ? "0" : "1") + "]}," +
        "\"input\":{\"kind\":\"scene_choice\",\"targets\":[" +
        "{\"rect\":[0,0,10,10],\"label\":\"　中に入れる\"}," +
        "{\"rect\":[0,10,10,20],\"label\":\"　お断りする（魔王様は喜ぶが、評判は落ちる）\"}]}}";
    const TGameView view(dump);
    ASSERT_TRUE(view.valid());
    EXPECT_EQ(careful->onChoice(view), c.row)
        << "stage " << c.stage << ", visit " << c.visits << ", uses " << c.first_room_uses
        << ", monsters' HP " << c.first_hp << " and " << c.second_hp;
  }
}
