// A player who clicks anywhere: the real game from the title on, driven by a seeded sequence of
// clicks on the offered targets, clicks and right clicks at random points, middle clicks and
// pauses. The game must keep waiting for the player, show no message box and end cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "flow/runner_fixture.h"
#include "flow/runner_pipe.h"

namespace {

class RandomPlayTest : public RunFolderTest {};

int64_t dumpState(const std::string& json) { return jsonNumber(json, "", "main_state"); }

TEST_F(RandomPlayTest, ASeededPlayerNeverBreaksTheGame) {
  constexpr int kSteps = 300;
  std::mt19937 rng(20240611);
  const auto pick = [&](int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(rng() % static_cast<uint32_t>(hi - lo + 1));
  };

  TRunnerPipe runner;
  ASSERT_TRUE(runner.start(dir.string(), (dir / "stderr.txt").string()));
  runner.send("seed 11");
  std::set<int64_t> states;
  std::string json;
  int step = 0;
  for (; step < kSteps; ++step) {
    runner.send("wait-input");
    runner.send("dump -");
    ASSERT_TRUE(runner.readLine(json)) << "the runner stopped at step " << step;
    ASSERT_NE(json.find("\"running\":true"), std::string::npos) << "step " << step;
    EXPECT_EQ(dumpMessages(json), "") << "step " << step << ", state " << dumpState(json);
    states.insert(dumpState(json));

    const std::vector<TRect> targets = dumpTargets(json);
    const int32_t roll = pick(0, 99);
    if (!targets.empty() && roll < 70) {
      const TRect& t =
          targets[static_cast<size_t>(pick(0, static_cast<int32_t>(targets.size()) - 1))];
      runner.send("click " + std::to_string(pick(t.left, t.right)) + " " +
                  std::to_string(pick(t.top, t.bottom)));
    } else if (roll < 80) {
      runner.send("click " + std::to_string(pick(-5, 800)) + " " + std::to_string(pick(-5, 620)) +
                  " right");
    } else if (roll < 85) {
      runner.send("move " + std::to_string(pick(0, 791)) + " " + std::to_string(pick(0, 615)));
      runner.send("click " + std::to_string(pick(0, 791)) + " " + std::to_string(pick(0, 615)) +
                  " middle");
    } else {
      runner.send("click " + std::to_string(pick(0, 791)) + " " + std::to_string(pick(0, 615)));
    }
    if (pick(0, 19) == 0) runner.send("wait-ms " + std::to_string(pick(0, 2000)));
  }
  runner.send("close");
  EXPECT_EQ(runner.finish(), 0);

  std::ifstream err_file(dir / "stderr.txt");
  std::stringstream err;
  err << err_file.rdbuf();
  EXPECT_EQ(err.str().find("runtime error"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find("Sanitizer"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find("velmor-run:"), std::string::npos) << err.str();
  // Past the title and the prologue into the town's screens.
  EXPECT_GE(states.size(), 6u);
}

}  // namespace
