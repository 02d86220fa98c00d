// The autosave: written at the start of the day, offered by the continue screen under the
// three slots, and a failed one told once while the game goes on.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/runner_fixture.h"
#include "state/save_file.h"

namespace {

using AutosaveTest = RunFolderTest;

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(AutosaveTest, TheDayIsSavedAndTheContinueScreenOffersIt) {
  ASSERT_EQ(runScript("new_game_to_save.txt"), 0);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile((dir / "autosave.dat").string(), bytes));
  TSaveRecords records;
  ASSERT_TRUE(parseSaveImage(bytes, records));
  EXPECT_EQ(records.hero.day, 0);
  const int64_t money = records.hero.money;

  std::string out;
  ASSERT_EQ(runScript("continue_from_autosave.txt", &out), 0) << out;
  const std::string screen = text("load_screen.json");
  EXPECT_NE(screen.find("オートセーブ"), std::string::npos) << screen;
  const TDecodedPng png = shot("load_screen.png");
  ASSERT_TRUE(png.ok);
  // The box is black under the grey of its panel, as the slots' boxes are.
  const auto red = [&png](uint32_t x, uint32_t y) { return png.rgb[(y * png.width + x) * 3]; };
  EXPECT_EQ(red(135, 443), 192);
  EXPECT_EQ(red(145, 458), 0);
  // Loaded: the money of the day's start, before the trader's box was bought.
  const std::string continued = text("continued.json");
  EXPECT_EQ(jsonNumber(continued, "hero", "money"), money) << continued.substr(0, 400);
}

TEST_F(AutosaveTest, AFailedAutosaveIsToldOnceAndTheGameGoesOn) {
  // Something that is no file stands where the autosave goes: the write is refused.
  std::filesystem::create_directories(dir / "autosave.dat");
  std::string out;
  ASSERT_EQ(runScript("new_game_to_save.txt", &out), 0) << out;
  EXPECT_TRUE(std::filesystem::exists(dir / "save0.dat"));  // the game went on to save
  EXPECT_EQ(count(out, "velmor: autosave failed"), 1u) << out;
}

TEST_F(AutosaveTest, SwitchedOffNothingIsWritten) {
  std::filesystem::create_directories(dir / "config" / "velmor");
  std::ofstream(dir / "config" / "velmor" / "settings.toml") << "autosave = false\n";
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  const int code = runScript("new_game_to_save.txt");
  unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "save0.dat"));
  EXPECT_FALSE(std::filesystem::exists(dir / "autosave.dat"));
}

}  // namespace
