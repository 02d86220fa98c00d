// The keys stand for the mouse: each key comes to the handlers in force as the click or move
// that a player would make, and the player's own keys hurry, mute and open the options.
#include "input/key_actions.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "input/wait_pace.h"
#include "input/wait_state.h"
#include "platform/audio.h"
#include "platform/player_settings.h"
#include "support/headless_game.h"

namespace {

struct TSeen {
  std::vector<std::string> events;
};

class KeyActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_ = startHeadlessGame();
    config_ = std::filesystem::temp_directory_path() / ("velmor-keys-" + std::to_string(getpid()));
    std::filesystem::remove_all(config_);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    reloadPlayerSettings();
    setHandlers({[this](TMouseButton b, int32_t x, int32_t y) {
                   seen_.events.push_back(std::string(b == TMouseButton::Right ? "right " : "left ") +
                                          std::to_string(x) + "," + std::to_string(y));
                 },
                 [this](bool, int32_t x, int32_t y) {
                   seen_.events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
                 }});
  }
  void TearDown() override {
    reloadPlayerSettings();
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config_);
  }
  // A menu wait with entries 0, 1 and 3 (2 is disabled), each 10 x 10 at x = 10 * index.
  static TWaitState menu() {
    TWaitState s;
    s.kind = TWaitKind::Menu;
    for (const int32_t i : {0, 1, 3}) s.targets.push_back({i, TRect{i * 10, 0, i * 10 + 10, 10}, {}});
    return s;
  }

  THeadlessPlatform* platform_ = nullptr;
  std::filesystem::path config_;
  TSeen seen_;
};

TEST_F(KeyActionsTest, DigitsArrowsReturnAndBackspaceAreTheMouse) {
  bool open = true;
  const TWaitScope wait(menu(), [&open] { return open; });
  keyPressed("2");  // the second entry: index 1, at its centre
  keyPressed("3");  // index 2 is disabled: nothing
  keyPressed("Down");
  keyPressed("down");  // names are taken in any case
  keyPressed("Up");
  keyPressed("Return");  // on the highlighted entry
  keyPressed("Backspace");
  const std::vector<std::string> want{"move 15,5", "left 15,5", "move 35,5", "move 5,5",
                                      "move 35,5", "left 35,5", "right 35,5"};
  EXPECT_EQ(seen_.events, want);
  // A real move of the pointer ends the keyboard's highlight: Return clicks where it rests.
  seen_.events.clear();
  pointerMoved();
  platform_->setPointer(300, 200);
  keyPressed("Space");
  EXPECT_EQ(seen_.events, std::vector<std::string>{"left 300,200"});
}

TEST_F(KeyActionsTest, TheHurryKeyHoldsTheFastestPaceOfARaidOrABattle) {
  EXPECT_EQ(paceFactor(), 1);
  {
    const TPaceScope raid(TPaceKind::Raid);
    EXPECT_EQ(paceFactor(), 1);
    EXPECT_FALSE(paceSkipsWalks());
    const uint32_t changes = paceChanges();
    keyPressed("Tab");
    EXPECT_EQ(paceFactor(), 4);
    EXPECT_TRUE(paceSkipsWalks());
    EXPECT_NE(paceChanges(), changes);
    keyReleased("Tab");
    EXPECT_EQ(paceFactor(), 1);
    setHurryButton(true);
    EXPECT_TRUE(paceSkipsWalks());
    setHurryButton(false);
    playerSettings().raid_speed = TRaidSpeed::Double;
    EXPECT_EQ(paceFactor(), 2);
  }
  {
    const TPaceScope battle(TPaceKind::Battle);
    EXPECT_EQ(paceFactor(), 1);
    keyPressed("Tab");
    EXPECT_EQ(paceFactor(), 2);
    EXPECT_FALSE(paceSkipsWalks());
    keyReleased("Tab");
  }
  EXPECT_EQ(paceFactor(), 1);  // outside them, the game's own time
  EXPECT_TRUE(seen_.events.empty());
}

TEST_F(KeyActionsTest, TheMuteKeySilencesBothAndIsSaved) {
  playerSettings().music_volume = 70;
  keyPressed("M");
  EXPECT_TRUE(playerSettings().mute);
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(audio().effectVolume(), 0);
  reloadPlayerSettings();
  EXPECT_TRUE(playerSettings().mute);  // read back from the file
  EXPECT_EQ(playerSettings().music_volume, 70);
  keyPressed("m");
  EXPECT_FALSE(playerSettings().mute);
  EXPECT_EQ(audio().musicVolume(), 70);  // the volume it had, saved with the mute
  EXPECT_EQ(audio().effectVolume(), 100);
}

TEST_F(KeyActionsTest, TheOptionsKeyOpensOnceAndAgainAsksToClose) {
  int opened = 0;
  bool asked = false;
  setOptionsOpener([&] {
    ++opened;
    keyPressed("Escape");  // pressed again while open
    asked = optionsCloseAsked();
  });
  keyPressed("Escape");
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(optionsCloseAsked());
  setOptionsOpener({});
}

}  // namespace
