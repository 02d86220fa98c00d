/*
 * Runs the start-up, activation and close steps of the main window on a headless platform and
 * checks the global values they fill and release. FormCreate loads the tables, then sets up the
 * pictures and the sound player; FormActivate runs the state machine until running turns false;
 * FormClose releases what start-up made. Tests that need the game to end push a Close event from
 * the sleep hook, since FormActivate does not return before that.
 */
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dungeon/floor_cells.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/random.h"
#include "raid/raid_panel.h"
#include "screens/catalog_list.h"
#include "shell_fixture.h"
#include "sound/tnoty.h"

namespace {

using MainWindowTest = ShellTest;

TEST_F(MainWindowTest, StartUpOpensTheWindowAndFillsTheSharedValues) {
  hp->setClockSeed(4242);
  page_list = {"stale"};
  ASSERT_TRUE(FormCreate());
  EXPECT_TRUE(running);
  EXPECT_TRUE(startup_complete);
  EXPECT_EQ(hp->caption(), "ヴェルモア v1.1");
  EXPECT_EQ(hp->windowLeft(), 100);
  EXPECT_EQ(hp->windowTop(), 100);
  EXPECT_EQ(hp->frameWidth(), 792);
  EXPECT_EQ(hp->frameHeight(), 616);
  for (const TPicture* p : {&back_picture, &base_picture}) {
    EXPECT_EQ(p->width(), 792);
    EXPECT_EQ(p->height(), 616);
  }
  EXPECT_TRUE(page_list.empty());
  EXPECT_TRUE(static_cast<bool>(currentHandlers().up));
  EXPECT_NE(sound_player, nullptr);
  // The current folder, wherever the program file lies.
  EXPECT_EQ(base_folder, std::filesystem::canonical(game.path()).string());

  // Seeded from the platform's clock value.
  const int32_t first = Random(1000000);
  // Reseeding with the clock value set above must give the same first number, so start-up may not
  // draw from the generator after seeding it.
  seedRandom(4242);
  EXPECT_EQ(Random(1000000), first);

  // 24-pixel cells on a 25-pixel pitch, numbered down a column first.
  EXPECT_EQ(cell_bounds[0], (TRect{21, 21, 45, 45}));
  EXPECT_EQ(cell_bounds[1], (TRect{21, 46, 45, 70}));
  EXPECT_EQ(cell_bounds[20], (TRect{46, 21, 70, 45}));
  // Cell 399 is column 19, row 19 (20 cells to a column): 21 + 19 * 25 = 496, and 496 + 24 = 520.
  EXPECT_EQ(cell_bounds[399], (TRect{496, 496, 520, 520}));
}

TEST_F(MainWindowTest, AMissingTableStopsTheStartUpAndTheGameNeverRuns) {
  std::filesystem::remove(game.path() / "data" / "dmdata.dat");
  EXPECT_FALSE(FormCreate());
  EXPECT_FALSE(startup_complete);
  ASSERT_EQ(hp->messages().size(), 1u);
  EXPECT_NE(hp->messages()[0].text_utf8.find("dmdata.dat"), std::string::npos);
  EXPECT_EQ(sound_player, nullptr);  // the steps after the tables did not run
  FormActivate();
  EXPECT_EQ(hp->nowMs(), 0u);
}

TEST_F(MainWindowTest, OnlyTheFirstActivationRunsTheStateMachine) {
  ASSERT_TRUE(FormCreate());
  hp->setSleepHook([this](uint32_t) {
    // The equality keeps later sleeps from pushing the event again, but it needs the waits to land
    // on exactly 500 ms.
    if (hp->nowMs() == 500) hp->pushEvent({TPlatformEvent::Kind::Close});
  });
  FormActivate();
  EXPECT_FALSE(running);
  EXPECT_GE(hp->nowMs(), 500u);
  const uint64_t after = hp->nowMs();
  FormActivate();
  EXPECT_EQ(hp->nowMs(), after);
}

TEST_F(MainWindowTest, CloseReleasesOnceAndASecondCloseDoesNothing) {
  ASSERT_TRUE(FormCreate());
  page_list = {"a", "b"};
  FormClose();
  EXPECT_FALSE(running);
  EXPECT_TRUE(back_picture.empty());
  EXPECT_TRUE(base_picture.empty());
  EXPECT_TRUE(raid_panel_picture.empty());
  EXPECT_TRUE(page_list.empty());
  EXPECT_EQ(sound_player, nullptr);

  // Filled again by hand, so that a second release would show as an empty picture or list.
  back_picture.setSize(10, 10);
  page_list = {"kept"};
  FormClose();
  EXPECT_EQ(back_picture.width(), 10);
  EXPECT_EQ(page_list.size(), 1u);
}

TEST_F(MainWindowTest, AClosingWaitKeepsThePicturesUntilTheStateMachineHasReturned) {
  ASSERT_TRUE(FormCreate());
  bool drawable_after_close = false;
  hp->setSleepHook([&](uint32_t) {
    if (hp->nowMs() == 100) hp->pushEvent({TPlatformEvent::Kind::Close});
    // Sleeps after the close still belong to the state machine, which may draw or play until it
    // returns. FormActivate then releases everything itself; the test makes no FormClose call.
    if (!running) drawable_after_close = back_picture.width() == 792 && sound_player != nullptr;
  });
  FormActivate();
  EXPECT_TRUE(drawable_after_close);
  EXPECT_TRUE(back_picture.empty());
  EXPECT_EQ(sound_player, nullptr);
  EXPECT_LE(hp->nowMs(), 120u);
}

}  // namespace
