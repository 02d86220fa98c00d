/*
 * Checks reading of the settings from plain text up to real files: parsing of key and value lines,
 * the choice of window scale, the place of the file and the refusal of anything that is not a
 * small regular file. The first two tests only pass strings in. The later ones build a folder
 * under the temporary directory, named with the process id, and steer the lookup through
 * XDG_CONFIG_HOME and VELMOR_SCALE. Those variables belong to the whole process, so each test
 * unsets what it set before it ends.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

TEST(Settings, KeyValueLinesWithCommentsQuotesAndSectionsSkipped) {
  const auto got = parseSettings(
      "# my settings\n[window]\n  scale = 2   # bigger\nname=\"a b\"\n\nbroken line\n =3\r\n"
      "record = '/tmp/x.txt'");
  // Only scale, name and record survive: the section header, the line without an equals sign and
  // the one with an empty key are dropped.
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
  // The whole text has to match, so "2x" gives 1 and is not read as 2.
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
  // XDG_CONFIG_HOME still points at the removed folder, so this is the default for a missing file.
  EXPECT_EQ(windowScale(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

// What stands where the settings file should be must never hang or fill the memory: each kind
// is refused with one line naming the file, and the defaults hold.
TEST(Settings, AFileThatIsNoSettingsFileIsNamedAndTheDefaultsHold) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("velmor-settings-kinds-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string fifo = (folder / "fifo.toml").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = (folder / "zero.toml").string();
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::string sparse = (folder / "sparse.toml").string();
  std::ofstream(sparse) << "scale = 2\n";
  // Sets the size to 200 GiB without writing the data. The valid first line makes an empty result
  // prove that the file is refused whole, not read up to the limit.
  std::filesystem::resize_file(sparse, uint64_t{200} << 30);
  const std::string dir = (folder / "dir.toml").string();
  std::filesystem::create_directories(dir);
  struct TCase {
    std::string path, why;
  };
  for (const TCase& c :
       {TCase{fifo, "not a regular file"}, TCase{zero, "not a regular file"},
        TCase{sparse, "larger than the 65536 bytes"}, TCase{dir, "not a regular file"}}) {
    SCOPED_TRACE(c.path);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettingsFile(c.path).empty());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.path + ": " + c.why), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // A missing file is the usual case: nothing said.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(readSettingsFile((folder / "none.toml").string()).empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  unsetenv("VELMOR_SCALE");
  std::filesystem::create_directories(folder / "velmor");
  // A pipe at the real settings path takes windowScale() through the same refusal; opening one
  // that has no writer would normally block.
  ASSERT_EQ(mkfifo((folder / "velmor" / "settings.toml").c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(windowScale(), 1);
  testing::internal::GetCapturedStderr();
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(folder);
}

}  // namespace
