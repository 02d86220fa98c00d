// Where the data is read and the saves are written: the current folder as always, the
// installed share folder beside the program, and the player's data folder for the saves
// whenever the data's folder is not the player's to write.
#include "platform/game_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope, unset when `value` is empty.
class TEnvScope {
 public:
  TEnvScope(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value.empty())
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  }
  ~TEnvScope() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class GameFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("velmor-folders-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "play" / "data");
    fs::create_directories(root / "elsewhere");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "velmor" / "data");
  }
  void TearDown() override {
    fs::permissions(root / "play", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
    setSaveFolder({}, {});
  }
  std::string at(const std::string& relative) const { return (root / relative).string(); }
  fs::path root;
};

TEST_F(GameFolders, TheCurrentFolderWithDataComesFirstThenTheInstalledShare) {
  const std::string bin = at("prefix/bin");
  EXPECT_EQ(findBaseFolder(at("play"), bin).path, at("play"));
  EXPECT_FALSE(findBaseFolder(at("play"), bin).installed);
  const TBaseFolder installed = findBaseFolder(at("elsewhere"), bin);
  EXPECT_EQ(installed.path, at("prefix/share/velmor"));
  EXPECT_TRUE(installed.installed);
  // Nothing anywhere: the current folder, whose loaders say what is missing.
  EXPECT_EQ(findBaseFolder(at("elsewhere"), at("elsewhere")).path, at("elsewhere"));
  EXPECT_EQ(findBaseFolder(at("elsewhere"), "").path, at("elsewhere"));
  EXPECT_FALSE(programFolder().empty());
}

TEST_F(GameFolders, SavesGoToTheUserFolderForInstalledData) {
  const TEnvScope xdg("XDG_DATA_HOME", at("xdg/data"));
  EXPECT_EQ(chooseSaveFolder({at("play"), false}), at("play"));
  EXPECT_EQ(chooseSaveFolder({at("prefix/share/velmor"), true}), at("xdg/data/velmor"));
  EXPECT_TRUE(fs::is_directory(root / "xdg/data/velmor"));
}

TEST_F(GameFolders, SavesLeaveAFolderOfDataThatIsNotWritable) {
  const TEnvScope xdg("XDG_DATA_HOME", at("xdg/data"));
  fs::permissions(root / "play", fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  if (access(at("play").c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write anywhere";
  EXPECT_EQ(chooseSaveFolder({at("play"), false}), at("xdg/data/velmor"));
}

TEST_F(GameFolders, WithoutAnAbsoluteXdgDataHomeSavesGoUnderHome) {
  const TEnvScope xdg("XDG_DATA_HOME", "relative/data");
  const TEnvScope home("HOME", at("home"));
  EXPECT_EQ(chooseSaveFolder({at("prefix/share/velmor"), true}), at("home/.local/share/velmor"));
  EXPECT_TRUE(fs::is_directory(root / "home/.local/share/velmor"));
  // No usable home either: the base folder, where the save's own box will say it failed.
  const TEnvScope no_home("HOME", "");
  const TEnvScope no_xdg("XDG_DATA_HOME", "");
  EXPECT_EQ(chooseSaveFolder({at("prefix/share/velmor"), true}), at("prefix/share/velmor"));
}

TEST_F(GameFolders, TheSaveFolderBelongsToTheBaseItWasChosenFor) {
  const std::string before = base_folder;
  base_folder = at("prefix/share/velmor");
  setSaveFolder(base_folder, at("xdg"));
  EXPECT_EQ(saveFolder(), at("xdg"));
  // A test or tool that moves base_folder later saves beside it again.
  base_folder = at("play");
  EXPECT_EQ(saveFolder(), at("play"));
  base_folder = before;
}

}  // namespace
