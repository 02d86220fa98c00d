/*
 * Checks how the player's settings go from text to a struct and back, and how the game loads and
 * saves them. settingsFromText starts from defaults, takes over each value it can use and reports
 * the rest by line number. settingsText takes the old text along with the settings, so a save
 * changes values in place and keeps what it does not own. The last test runs the same path through
 * a file, with playerSettings holding the loaded copy between reloadPlayerSettings and
 * savePlayerSettings.
 */
#include "platform/player_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings.h"

namespace {

// Counts line ends, so a last line without one would not be counted; each report line is expected
// to end with one.
int32_t lineCount(const std::string& s) {
  return static_cast<int32_t>(std::count(s.begin(), s.end(), '\n'));
}

TEST(PlayerSettings, NoFileGivesTheGameAsItIsTimed) {
  std::string report;
  const TPlayerSettings s = settingsFromText("", &report);
  EXPECT_EQ(report, "");
  EXPECT_EQ(s.music_volume, 100);
  EXPECT_EQ(s.effects_volume, 100);
  EXPECT_FALSE(s.mute);
  EXPECT_EQ(s.raid_speed, TRaidSpeed::Normal);
  EXPECT_EQ(s.battle_speed, 1);
  EXPECT_FALSE(s.text_at_once);
  EXPECT_TRUE(s.autosave);
  EXPECT_FALSE(s.classic);
}

TEST(PlayerSettings, EveryKeyIsReadAndWrittenBack) {
  // Where the test above states a default, the value here differs from it, so a key that is
  // silently skipped shows up as its default.
  const std::string text =
      "music_volume = 40\neffects_volume = 0\nmute = true\nraid_speed = \"results\"\n"
      "battle_speed = \"2x\"\ntext = \"at_once\"\nautosave = false\nclassic = true\n"
      "scale = 2\nfull_screen = true\nkey_options = \"F2\"\nkey_mute = \"N\"\n"
      "key_hurry = \"Left Ctrl\"\n";
  std::string report;
  const TPlayerSettings s = settingsFromText(text, &report);
  EXPECT_EQ(report, "");
  EXPECT_EQ(s.music_volume, 40);
  EXPECT_EQ(s.effects_volume, 0);
  EXPECT_TRUE(s.mute);
  EXPECT_EQ(s.raid_speed, TRaidSpeed::ResultsOnly);
  EXPECT_EQ(s.battle_speed, 2);
  EXPECT_TRUE(s.text_at_once);
  EXPECT_FALSE(s.autosave);
  EXPECT_TRUE(s.classic);
  EXPECT_EQ(s.scale, 2);
  EXPECT_TRUE(s.full_screen);
  EXPECT_EQ(s.key_options, "F2");
  EXPECT_EQ(s.key_hurry, "Left Ctrl");
  // Written back unchanged, the file says the same.
  EXPECT_EQ(settingsText(text, s), text);
}

// Each thing the game cannot use is named once, with its line, and the default stands.
TEST(PlayerSettings, BadValuesUnknownKeysAndBinaryBytesFallBackOneLineEach) {
  struct TCase {
    std::string line, says;
  };
  // Each row pairs a bad line with a part of the message it must cause. The last row gives its
  // length explicitly because it holds a zero byte, where a plain literal would end.
  for (const TCase& c : {
           TCase{"music_volume = 101", "music_volume = \"101\" is not a whole number 0..100"},
           TCase{"effects_volume = -1", "effects_volume"},
           TCase{"effects_volume = 5x", "effects_volume"},
           TCase{"mute = maybe", "mute = \"maybe\" is not true or false"},
           TCase{"raid_speed = 3x", "raid_speed = \"3x\""},
           TCase{"battle_speed = 4x", "battle_speed"},
           TCase{"text = fast", "text = \"fast\""},
           TCase{"scale = 4", "scale"},
           TCase{"key_mute = \"\"", "key_mute"},
           TCase{"volume = 3", "unknown key \"volume\""},
           TCase{std::string("mu\x01te\xff = true", 12), "unknown key \"mu\\x01te\\xFF\""},
           TCase{std::string("\x89PNG\x00\x01", 6), "is no `key = value` setting"},
       }) {
    SCOPED_TRACE(c.line);
    std::string report;
    const TPlayerSettings s = settingsFromText("# mine\n" + c.line + "\n", &report);
    EXPECT_EQ(lineCount(report), 1) << report;
    EXPECT_NE(report.find("line 2: "), std::string::npos) << report;
    EXPECT_NE(report.find(c.says), std::string::npos) << report;
    // Writing both structs out compares all the written settings at once, so a bad value must not
    // disturb any other setting either.
    EXPECT_EQ(settingsText("", s), settingsText("", TPlayerSettings{}));
  }
}

TEST(PlayerSettings, SavingKeepsCommentsUnknownKeysAndOtherToolsKeys) {
  // The old text mixes line endings, a key of another tool, an unknown key, a section header and a
  // repeated key, and it has no mute line, so saving must both edit and add.
  const std::string old =
      "# my settings\r\nsoundfont = /x/y.sf2\nfuture_key = 7   # later\n[window]\n"
      "music_volume = 10  # quiet\nmusic_volume = 20\n";
  TPlayerSettings s = settingsFromText(old, nullptr);
  s.music_volume = 55;
  s.mute = true;
  const std::string text = settingsText(old, s);
  EXPECT_NE(text.find("# my settings\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("soundfont = /x/y.sf2\n"), std::string::npos);
  EXPECT_NE(text.find("future_key = 7   # later\n"), std::string::npos);
  EXPECT_NE(text.find("[window]\n"), std::string::npos);
  EXPECT_NE(text.find("music_volume = 55  # quiet\n"), std::string::npos) << text;
  EXPECT_NE(text.find("mute = true\n"), std::string::npos);
  std::string report;
  const TPlayerSettings again = settingsFromText(text, &report);
  // The old text set music_volume twice, so a stale 20 left in force by the second line would show
  // here.
  EXPECT_EQ(again.music_volume, 55);
  EXPECT_TRUE(again.mute);
  EXPECT_EQ(report, "line 3: unknown key \"future_key\"; kept in the file, not used\n");
}

TEST(PlayerSettings, TheGameReportsOnceAndSavesAtomicallyUnderXdgConfigHome) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("velmor-player-settings-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  // Set before anything is loaded, so the reads and saves below stay in the temporary folder and
  // away from the user's own settings.
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  // No folder yet: defaults, nothing said, and saving makes the folder.
  reloadPlayerSettings();
  testing::internal::CaptureStderr();
  EXPECT_EQ(playerSettings().music_volume, 100);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  playerSettings().effects_volume = 30;
  ASSERT_TRUE(savePlayerSettings());
  // Added behind the game's back: one unknown key and one bad value, which make the two report
  // lines expected below.
  std::ofstream(folder / "velmor" / "settings.toml", std::ios::app) << "odd = 1\nmute = maybe\n";

  reloadPlayerSettings();
  testing::internal::CaptureStderr();
  // The file is read by the first call after a reload, which is why the capture can start after
  // reloadPlayerSettings. The second call uses the loaded copy and must not report again.
  EXPECT_EQ(playerSettings().effects_volume, 30);
  EXPECT_EQ(playerSettings().effects_volume, 30);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lineCount(err), 2) << err;
  playerSettings().music_volume = 5;
  ASSERT_TRUE(savePlayerSettings());
  std::ifstream in(folder / "velmor" / "settings.toml");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("odd = 1\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("music_volume = 5\n"), std::string::npos);
  // The unusable value is replaced by the one in force, the default false, while the unknown key
  // above is kept.
  EXPECT_NE(text.str().find("mute = false\n"), std::string::npos);
  // Drops the loaded copy so that later tests in this process do not see the volumes 5 and 30.
  reloadPlayerSettings();
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(folder);
}

}  // namespace
