// The click of a chosen menu entry, heard through the sound player's report of what it starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "input/substitute_handlers.h"
#include "input_fixture.h"
#include "pack/pack_format.h"
#include "platform/files.h"
#include "platform/runner_hooks.h"
#include "sound/tnoty.h"
#include "support/clip_bytes.h"

namespace {

// Runs the real sound player on a small pack written to a temporary folder and collects each sound
// it reports in heard. The side menu is filled last, so a test can release a button over an entry
// straight away.
class ClickSoundTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    folder =
        std::filesystem::temp_directory_path() / ("velmor-click-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    std::vector<TPackEntry> effects;
    // Twelve clips give the indices 0 to 11; the click is expected to be the last one.
    for (int i = 0; i < 12; ++i)
      effects.push_back({"e" + std::to_string(i) + ".wav", clip_bytes::wav(30)});
    std::vector<uint8_t> pack;
    std::string error;
    ASSERT_TRUE(buildPack(effects, pack, error)) << error;
    ASSERT_TRUE(writeFileAtomic((folder / "data" / "sound2.dat").string(), pack));
    base_folder = folder.string();
    sound_player = std::make_unique<Tnoty>();
    setSoundObserver([this](const TSoundNote& n) { heard.push_back(n); });
    sideMenu();
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so it is removed before the fixture goes away.
    setSoundObserver({});
    sound_player.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::vector<TSoundNote> heard;
};

TEST_F(ClickSoundTest, OnlyAChoiceInTheWindowsOwnPairClicks) {
  struct Case {
    const char* what;
    TMouseHandlers pair;
    int32_t mode;
    TMouseButton button;
    int32_t x, y;
    size_t clicks;
  };
  const Case cases[] = {
      {"window, entry", windowHandlers(), 0, TMouseButton::Left, 600, 30, 1},
      {"window, middle button", windowHandlers(), 12, TMouseButton::Middle, 600, 30, 1},
      {"window, outside", windowHandlers(), 0, TMouseButton::Left, 10, 10, 0},
      {"window, cancel", windowHandlers(), 0, TMouseButton::Right, 600, 30, 0},
      {"window, message", windowHandlers(), -1, TMouseButton::Left, 600, 30, 0},
      {"battle, entry", Tdmb_click::pair(), 1, TMouseButton::Left, 600, 30, 0},
      {"raid, entry", Tdf3_click::pair(), 1, TMouseButton::Left, 600, 30, 0},
  };
  for (const Case& c : cases) {
    heard.clear();
    // Set again for each case, because a click that is taken replaces the mode with its result.
    // The point (600, 30) lies in entry 0, and (10, 10) in none.
    click_result = c.mode;
    c.pair.up(c.button, c.x, c.y);
    ASSERT_EQ(heard.size(), c.clicks) << c.what;
    if (c.clicks == 1) {
      // The reported path joins its parts with backslashes, whatever separator the folder itself
      // uses.
      EXPECT_EQ(heard[0].pack_path, base_folder + "\\data\\sound2.dat");
      EXPECT_EQ(heard[0].entry, 11);
      EXPECT_EQ(heard[0].loop, 0);
    }
  }
  EXPECT_TRUE(hp->messages().empty());
}

}  // namespace
