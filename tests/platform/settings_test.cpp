/*
 * Checks the settings text parser, the rule for the window scale and the lookup that joins them.
 * The first two cases work on plain values. The last writes a real file in a temporary folder and
 * steers the lookup through two environment variables; these belong to the whole process, so it
 * unsets both before it ends.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Settings, KeyValueLinesWithCommentsQuotesAndSectionsSkipped) {
  const auto got = parseSettings(
      "# my settings\n[window]\n  scale = 2   # bigger\nname=\"a b\"\n\nbroken line\n =3\r\n"
      "record = '/tmp/x.txt'");
  // The header, the blank line, the line without an equals sign and the one with an empty key add
  // no entry.
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(got.at("scale"), "2");
  EXPECT_EQ(got.at("name"), "a b");
  EXPECT_EQ(got.at("record"), "/tmp/x.txt");
}

TEST(Settings, OnlyTwoAndThreeEnlargeTheWindow) {
  EXPECT_EQ(windowScaleFrom(std::nullopt), 1);
  EXPECT_EQ(windowScaleFrom("1"), 1);
  EXPECT_EQ(windowScaleFrom("2"), 2);
  EXPECT_EQ(windowScaleFrom("3"), 3);
  for (const char* odd : {"", "0", "4", "1.5", "-2", "two", "2x"})
    EXPECT_EQ(windowScaleFrom(std::string(odd)), 1) << odd;
}

TEST(Settings, TheEnvironmentWinsOverTheFileUnderXdgConfigHome) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmor-settings-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "velmor");
  std::ofstream(folder / "velmor" / "settings.toml") << "scale = 3\n";
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  unsetenv("VELMOR_SCALE");
  EXPECT_EQ(settingsPath(), (folder / "velmor" / "settings.toml").string());
  EXPECT_EQ(windowScale(), 3);
  setenv("VELMOR_SCALE", "2", 1);
  EXPECT_EQ(windowScale(), 2);
  unsetenv("VELMOR_SCALE");
  std::filesystem::remove_all(folder);
  // With the variable unset and the file gone, the scale falls back to 1.
  EXPECT_EQ(windowScale(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
