// Speed changes nothing but time: a game of the balance player, recorded at the game's own
// timing, replayed at every raid, battle and text speed and with the hurry key held, ends in
// the same save byte for byte, and each speed does shorten the game's clock.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "state/save_file.h"
#include "tools/temp_folder.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int exitCode(const std::string& cmd) {
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The script with `insert` after its n-th "dump -" line (from 0).
std::string afterDump(const std::string& script, size_t n, const std::string& insert) {
  size_t at = 0;
  for (size_t i = 0; i <= n; ++i) {
    at = script.find("\ndump -\n", at);
    if (at == std::string::npos) return {};
    at += 8;
  }
  return script.substr(0, at) + insert + script.substr(at);
}

// The game's clock in the last dump of a run's output.
long long lastClock(const std::string& dumps) {
  const size_t at = dumps.rfind("\"clock_ms\":");
  return at == std::string::npos ? -1 : std::stoll(dumps.substr(at + 11, 20));
}

TEST(PlaySpeed, EverySpeedReplaysARecordedGameToTheSameSave) {
  const TTempFolder tmp;
  std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                            tmp.file("data"));
  // No settings file: the game's own timing.
  const std::string config = tmp.file("config");
  std::filesystem::create_directories(config + "/velmor");
  const std::string env = "XDG_CONFIG_HOME='" + config + "' ";
  const std::string record = env + "'" + VELMOR_AUTOPLAY_BIN +
                             "' --strategy careful --seeds 1 --max-days 10 --game-dir '" +
                             tmp.path() + "' --runner '" + VELMOR_RUN_BIN + "' --csv '" +
                             tmp.file("c.csv") + "' --record '" + tmp.file("rec") + "' 2>&1";
  ASSERT_EQ(exitCode(record), 0) << record;
  const std::string recorded = readAll(tmp.file("rec/seed-1.sav"));
  ASSERT_EQ(recorded.size(), kSaveSize);
  std::string script = readAll(tmp.file("rec/seed-1.txt"));
  // The same script with the hurry key held from the first wait on.
  std::string hurried = script;
  const size_t first_wait = hurried.find("wait-input\n");
  ASSERT_NE(first_wait, std::string::npos);
  hurried.insert(first_wait + 11, "key-down Tab\n");
  std::ofstream(tmp.file("hurried.txt")) << hurried;
  // And with the right button held, until the keeper's first right click lets it go.
  std::string pressed = script;
  pressed.insert(first_wait + 11, "press 1 1 right\n");
  std::ofstream(tmp.file("pressed.txt")) << pressed;

  struct TCase {
    std::string name, settings, script;
  };
  long long normal_clock = -1;
  std::string normal_dumps;
  for (const TCase& c : {
           TCase{"1x", "", "rec/seed-1.txt"},
           TCase{"raid 2x", "raid_speed = \"2x\"\n", "rec/seed-1.txt"},
           TCase{"raid 4x", "raid_speed = \"4x\"\n", "rec/seed-1.txt"},
           TCase{"raid results", "raid_speed = \"results\"\n", "rec/seed-1.txt"},
           TCase{"battle 2x", "battle_speed = \"2x\"\n", "rec/seed-1.txt"},
           TCase{"text at once", "text = \"at_once\"\n", "rec/seed-1.txt"},
           TCase{"hurry key", "", "hurried.txt"},
           TCase{"right button held", "", "pressed.txt"},
       }) {
    SCOPED_TRACE(c.name);
    tmp.write("config/velmor/settings.toml", c.settings);
    std::filesystem::remove_all(tmp.file("replay"));
    std::filesystem::create_directories(tmp.file("replay"));
    const std::string cmd = "cd '" + tmp.file("replay") + "' && " + env + "'" + VELMOR_RUN_BIN +
                            "' --game-dir '" + tmp.path() + "' --script '" + tmp.file(c.script) +
                            "' > dumps.jsonl";
    ASSERT_EQ(exitCode(cmd), 0) << cmd;
    EXPECT_EQ(readAll(tmp.file("replay/seed-1.sav")), recorded);
    const long long clock = lastClock(readAll(tmp.file("replay/dumps.jsonl")));
    if (normal_clock < 0) {
      normal_clock = clock;
      normal_dumps = readAll(tmp.file("replay/dumps.jsonl"));
    }
    else
      EXPECT_LT(clock, normal_clock);  // the setting took: the game ran through sooner
  }

  // The options opened and closed while a raid waits: the raid's picture comes back pixel for
  // pixel, and the game goes on to the same save.
  size_t raid_dump = 0;
  {
    std::istringstream lines(normal_dumps);
    std::string line;
    while (std::getline(lines, line) && line.find("\"main_state_name\":\"raid\"") == std::string::npos)
      ++raid_dump;
  }
  const std::string with_options = afterDump(
      script, raid_dump,
      "wait-ms 30\nshot raid_before.png\nkey Escape\nwait-ms 300\nshot raid_options.png\n"
      "key Escape\nwait-ms 30\nshot raid_after.png\n");
  ASSERT_FALSE(with_options.empty()) << "no raid in the recorded game";
  tmp.write("config/velmor/settings.toml", "");
  std::ofstream(tmp.file("options.txt")) << with_options;
  std::filesystem::remove_all(tmp.file("replay"));
  std::filesystem::create_directories(tmp.file("replay"));
  const std::string cmd = "cd '" + tmp.file("replay") + "' && " + env + "'" + VELMOR_RUN_BIN +
                          "' --game-dir '" + tmp.path() + "' --script '" + tmp.file("options.txt") +
                          "' > dumps.jsonl";
  ASSERT_EQ(exitCode(cmd), 0) << cmd;
  EXPECT_EQ(readAll(tmp.file("replay/seed-1.sav")), recorded);
  const std::string before = readAll(tmp.file("replay/raid_before.png"));
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(readAll(tmp.file("replay/raid_after.png")) == before);
  EXPECT_FALSE(readAll(tmp.file("replay/raid_options.png")) == before);
}

}  // namespace
