// The balance player: a short game per strategy on a fixed seed, its CSV (one row a day, the
// right columns, the same twice for one seed) and its plot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plot_svg.h"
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

class AutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                              tmp.file("data"));
  }

  // Plays `strategy` on seed 7 for kDays days; the CSV it wrote, empty when it failed.
  std::string play(const std::string& strategy, const std::string& extra = {}) {
    const std::string csv = tmp.file(strategy + ".csv");
    const std::string cmd = std::string("'") + VELMOR_AUTOPLAY_BIN + "' --strategy " + strategy +
                            " --seeds 7 --max-days " + std::to_string(kDays) + " --game-dir '" +
                            tmp.path() + "' --runner '" + VELMOR_RUN_BIN + "' --csv '" + csv +
                            "' " + extra + " 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(csv, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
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
    EXPECT_EQ(day, kDays + 1) << csv;
    EXPECT_EQ(summary, "# " + strategy + " seed 7: day_cap on day " + std::to_string(kDays + 1))
        << csv;
  }

  TTempFolder tmp;
};

TEST_F(AutoplayTest, IdlePlaysDayByDayAndRepeatsItsSeed) {
  const std::string first = play("idle");
  expectDailyRows(first, "idle");
  EXPECT_EQ(play("idle"), first);
}

TEST_F(AutoplayTest, CarefulPlaysDayByDay) { expectDailyRows(play("careful"), "careful"); }

TEST_F(AutoplayTest, GreedyPlaysDayByDay) { expectDailyRows(play("greedy"), "greedy"); }

}  // namespace
