/*
 * Checks how a soundfont is picked, in two stages. findSoundfont searches a list of candidates and
 * then a folder, which the fixture fills with small files and links; chooseSoundfont then weighs
 * the player's setting and SDL's list against the result of such a search. The last test pins the
 * order of the built-in candidates without touching the disk.
 */
#include "platform/soundfont_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SoundfontPath : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so the tests of this fixture do not share files;
    // leftovers of an earlier run are cleared before use.
    dir_ = fs::temp_directory_path() /
           ("velmor_sf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const std::string& name) {
    std::ofstream(dir_ / name) << "sf";
    return (dir_ / name).string();
  }
  // The target need not exist, which is how the tests make broken links.
  std::string link(const std::string& name, const std::string& to) {
    fs::create_symlink(to, dir_ / name);
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(SoundfontPath, FollowsTheFirstLinkThatLeadsToAFile) {
  const std::string real = file("Real.sf2");
  const std::string broken = link("broken.sf2", (dir_ / "gone.sf2").string());
  const std::string good = link("default-GM.sf2", real);
  // The answer is the link's own path, not the file it leads to.
  EXPECT_EQ(findSoundfont({broken, good, real}, dir_.string()), good);
}

TEST_F(SoundfontPath, FallsBackToAnyFontOfTheFolderByName) {
  file("notes.txt");
  file("b.sf3");
  file("a.sf2");
  link("0-broken.sf2", (dir_ / "gone.sf2").string());
  // a.sf2 wins by name although b.sf3 was made first; 0-broken.sf2 would sort ahead of both but
  // leads nowhere.
  EXPECT_EQ(findSoundfont({(dir_ / "missing.sf2").string()}, dir_.string()),
            (dir_ / "a.sf2").string());
  EXPECT_EQ(findSoundfont({}, (dir_ / "no-such-folder").string()), "");
}

}  // namespace

TEST_F(SoundfontPath, ThePlayersChoiceComesFirstThenSdlsThenTheSearch) {
  const std::string mine = file("mine.sf2");
  const std::string missing = (dir_ / "missing.sf2").string();
  const std::string sdl = "/x/a.sf2;/x/b.sf2";  // SDL_mixer's list, handed on as it stands
  const std::string found = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  struct TCase {
    std::optional<std::string> setting, sdl_fonts;
    std::string chosen;
  } cases[] = {
      {mine, sdl, mine},
      {missing, sdl, sdl},  // a setting that names no file is passed over
      {std::string(), sdl, sdl},
      {std::nullopt, sdl, sdl},
      {std::nullopt, std::string(), found},
      {std::nullopt, std::nullopt, found},
      {missing, std::nullopt, found},
  };
  // An empty string counts as not set, for the setting and for SDL's list alike.
  for (const TCase& c : cases)
    EXPECT_EQ(chooseSoundfont(c.setting, c.sdl_fonts, found), c.chosen)
        << c.setting.value_or("(none)") << " / " << c.sdl_fonts.value_or("(none)");
}

TEST_F(SoundfontPath, TheSearchPrefersTheFontTheTunesWereLevelledWith) {
  const std::vector<std::string>& c = generalMidiCandidates();
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.front(), "/usr/share/sounds/sf2/TimGM6mb.sf2");
  // Before the system's default, whatever font that link leads to.
  EXPECT_NE(std::find(c.begin(), c.end(), "/etc/alternatives/default-GM.sf2"), c.end());
}
