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

  struct TCase {
    std::string name, settings, script;
  };
  long long normal_clock = -1;
  for (const TCase& c : {
           TCase{"1x", "", "rec/seed-1.txt"},
           TCase{"raid 2x", "raid_speed = \"2x\"\n", "rec/seed-1.txt"},
           TCase{"raid 4x", "raid_speed = \"4x\"\n", "rec/seed-1.txt"},
           TCase{"raid results", "raid_speed = \"results\"\n", "rec/seed-1.txt"},
           TCase{"battle 2x", "battle_speed = \"2x\"\n", "rec/seed-1.txt"},
           TCase{"text at once", "text = \"at_once\"\n", "rec/seed-1.txt"},
           TCase{"hurry key", "", "hurried.txt"},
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
    if (normal_clock < 0)
      normal_clock = clock;
    else
      EXPECT_LT(clock, normal_clock);  // the setting took: the game ran through sooner
  }
}

}  // namespace
