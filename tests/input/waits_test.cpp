/*
 * Runs the game's blocking waits on a virtual clock, so seconds of waiting can be checked to
 * within a few milliseconds. A test is itself blocked until the wait returns, so it queues mouse
 * and close events beforehand or from a sleep hook that runs inside the wait's loop. The wait
 * takes these events in, and they reach the handlers in force. It returns true when its time ran
 * out or a choice was made, and false when it was skipped or the window closed. A choice is left
 * in click_result and choice_index.
 */
#include "input/waits.h"

#include <gtest/gtest.h>

#include "input/sound_end_hook.h"
#include "input/wait_state.h"
#include "input_fixture.h"
#include "text/cp932.h"

namespace {

using WaitsTest = InputTest;

TEST_F(WaitsTest, WaitTimeRunsItsWholeTimeOnTheVirtualClock) {
  const uint64_t start = hp->nowMs();
  EXPECT_TRUE(WaitTime(1500));
  EXPECT_GE(hp->nowMs() - start, 1500u);
  EXPECT_LT(hp->nowMs() - start, 1510u);

  // A wait of zero succeeds without a single sleep that moves the clock.
  const uint64_t before = hp->nowMs();
  EXPECT_TRUE(WaitTime(0));
  EXPECT_EQ(hp->nowMs(), before);
}

// What a handler spends with the game's time frozen (the options screen) does not count: the
// wait under it runs its whole time after it, as if it had never been away.
TEST_F(WaitsTest, FrozenTimeDoesNotCountForTheRunningWait) {
  // The handler moves the clock by 5000 ms and declares the same 5000 frozen. The wait then has
  // 300 ms behind it and 700 to go, so it ends at 300 + 5000 + 700 = 6000. Without the freeze it
  // would be overdue as soon as the handler returned, near 5300.
  setHandlers({[this](TMouseButton, int32_t, int32_t) {
                 hp->sleepMs(5000);
                 freezeTime(5000);
               },
               {}});
  const uint64_t start = hp->nowMs();
  hp->setSleepHook([&](uint32_t) {
    // The comparison is exact, so it needs a pass that starts right at 300 ms. If none did, no
    // click would come and the wait would end near 1000, failing the lower bound below.
    if (hp->nowMs() == start + 300) release(1, 1);
  });
  EXPECT_TRUE(WaitTime(1000));
  EXPECT_GE(hp->nowMs() - start, 6000u);
  EXPECT_LT(hp->nowMs() - start, 6030u);
  hp->setSleepHook({});
}

// A skip makes WaitTime return false just as a closed window does; running is what tells the two
// apart, and it stays true here.
TEST_F(WaitsTest, SkipWaitFromAHandlerEndsTheWaitWithinOnePass) {
  setHandlers({[](TMouseButton, int32_t, int32_t) { SkipWait(); }, {}});
  uint64_t clicked_at = 0;
  hp->setSleepHook([&](uint32_t) {
    if (hp->nowMs() == 300) {
      clicked_at = hp->nowMs();
      release(1, 1);
    }
  });
  EXPECT_FALSE(WaitTime(1500));
  EXPECT_LE(hp->nowMs() - clicked_at, 20u);
  EXPECT_TRUE(running);
  hp->setSleepHook({});
  EXPECT_TRUE(WaitTime(20));  // the next wait starts with the skip lowered
}

// The close is queued before the first wait, which must find it in its first pass. No second close
// is queued for the later wait, and the shared limit of 10 ms covers both calls.
TEST_F(WaitsTest, AClosedWindowEndsAnyWait) {
  closeWindow();
  EXPECT_FALSE(WaitTime(1500));
  EXPECT_FALSE(running);
  EXPECT_LE(hp->nowMs(), 10u);
  EXPECT_FALSE(WaitTime(100));  // and every later one at once
  EXPECT_LE(hp->nowMs(), 10u);
}

TEST_F(WaitsTest, WaitChoiceInEveryMenuModeRecordsTheEntryOrTheCancel) {
  struct Case {
    TMouseButton button;
    int32_t x, y;
    int32_t result, choice;
  };
  const Case cases[] = {
      {TMouseButton::Left, 600, 30, 999, 0},   {TMouseButton::Middle, 700, 460, 999, 8},
      {TMouseButton::Left, 772, 120, 999, 1},  // edges are inside
      {TMouseButton::Right, 600, 30, 998, -1}, {TMouseButton::Right, 10, 10, 998, -1},
  };
  // Fifteen modes with five cases each must behave alike: left and middle give 999 and the entry
  // under the pointer, right gives 998 and -1 whether or not it is over an entry.
  for (int32_t mode = 0; mode <= 14; ++mode) {
    for (const Case& c : cases) {
      sideMenu();
      release(300, 300);  // outside every entry: ignored, the wait goes on
      release(c.x, c.y, c.button);
      // No case expects 77, so a wait that returns without writing its choice is caught.
      choice_index = 77;
      ASSERT_TRUE(WaitChoice(mode)) << mode;
      EXPECT_EQ(click_result, c.result) << "mode " << mode << " at " << c.x << "," << c.y;
      EXPECT_EQ(choice_index, c.choice) << "mode " << mode << " at " << c.x << "," << c.y;
    }
  }
}

// Here the button alone decides the choice, and even the right button reports 999 rather than the
// 998 of a menu cancel.
TEST_F(WaitsTest, WaitChoiceInModeMinusOneTakesAnyButton) {
  struct Case {
    TMouseButton button;
    int32_t choice;
  };
  for (const Case c : {Case{TMouseButton::Left, 1}, Case{TMouseButton::Middle, 0},
                       Case{TMouseButton::Right, -1}}) {
    release(5, 5, c.button);
    ASSERT_TRUE(WaitChoice(-1));
    EXPECT_EQ(click_result, 999);
    EXPECT_EQ(choice_index, c.choice);
  }
}

TEST_F(WaitsTest, WaitChoiceHighlightsUnderAPointerAtRest) {
  sideMenu();
  // This places the pointer without queuing a move, so the highlight has to come from the wait's
  // own look at the pointer before its first sleep.
  hp->setPointer(650, 130);  // entry 2
  int passes = 0;
  hp->setSleepHook([&](uint32_t) {
    if (++passes == 1) {
      EXPECT_EQ(menu_rects[2].lit, 1);  // before any event came in
    }
    if (passes == 5) release(650, 130);
  });
  ASSERT_TRUE(WaitChoice(0));
  EXPECT_EQ(choice_index, 2);
}

TEST_F(WaitsTest, WaitChoiceShowsThePictureOnceAndAgainAfterEachHandledEvent) {
  sideMenu();
  int passes = 0;
  // The events are set apart by idle passes, which must add no presents: the count stays at 4 over
  // at least ten passes.
  hp->setSleepHook([&](uint32_t) {
    ++passes;
    if (passes == 5) move(650, 130);
    if (passes == 10) release(650, 130);
  });
  const uint64_t presents = hp->presentCount();
  ASSERT_TRUE(WaitChoice(0));
  // The first pass; the move (from the handler, then after its pass); the release's pass.
  EXPECT_EQ(hp->presentCount() - presents, 4u);
  EXPECT_EQ(hp->lastFrame(), back_picture.bytes());
  EXPECT_EQ(menu_rects[2].lit, 1);
}

TEST_F(WaitsTest, ClosingTheWindowEndsAWaitChoice) {
  sideMenu();
  hp->setSleepHook([&](uint32_t) {
    if (hp->nowMs() == 200) closeWindow();
  });
  EXPECT_FALSE(WaitChoice(0));
  EXPECT_FALSE(running);
  EXPECT_LE(hp->nowMs(), 220u);
  EXPECT_EQ(click_result, 0);  // no choice was read
}

TEST_F(WaitsTest, WaitChoicePublishesWhatItWaitsFor) {
  sideMenu(2);
  // The disabled entry must drop out of the published targets while the others keep their table
  // index, so the second target has index 2, not 1.
  menu_rects[1].rect = kDisabledRect;
  setHitLabels(menu_rects.data(), {sj("はじめから"), sj("消えた"), sj("戻る")});
  setWaitText(sj("どうする？"));
  TWaitState seen;
  // Both flags start at the opposite of what is expected, so the test also fails if the hook never
  // runs at 0 or at 10 ms.
  bool open_before = false, open_after = true;
  hp->setSleepHook([&](uint32_t) {
    if (hp->nowMs() == 0) {
      seen = currentWait();
      open_before = waitingForPlayer();
      release(600, 30);
    } else if (hp->nowMs() == 10) {
      open_after = waitingForPlayer();  // answered, though the loop has not noticed yet
    }
  });
  ASSERT_TRUE(WaitChoice(0));
  EXPECT_TRUE(open_before);
  EXPECT_FALSE(open_after);
  EXPECT_EQ(seen.kind, TWaitKind::Menu);
  EXPECT_EQ(seen.text, sj("どうする？"));
  ASSERT_EQ(seen.targets.size(), 2u);
  EXPECT_EQ(seen.targets[0].label, sj("はじめから"));
  EXPECT_EQ(seen.targets[1].index, 2);
  EXPECT_EQ(seen.targets[1].label, sj("戻る"));
  EXPECT_EQ(currentWait().kind, TWaitKind::None);  // gone with the wait

  // Refilling the table drops its labels.
  sideMenu();
  EXPECT_EQ(hitLabel(menu_rects.data(), 0), "");
}

TEST_F(WaitsTest, EventsGoToThePairInForceAndAnEmptyPairDropsThem) {
  int ups = 0, moves = 0;
  setHandlers({[&](TMouseButton, int32_t, int32_t) { ++ups; },
               [&](bool from_window, int32_t, int32_t) { moves += from_window ? 1 : 100; }});
  release(1, 1);
  move(2, 2);
  processMessages();
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(moves, 1);
  {
    THandlerScope off({});
    release(1, 1);
    // The click is taken in while the empty pair is in force, so it is lost, not kept for later.
    // Had it stayed queued, the count after the scope would reach 3 instead of 2.
    processMessages();
  }
  EXPECT_EQ(ups, 1);
  release(1, 1);
  processMessages();
  EXPECT_EQ(ups, 2);  // the saved pair is back

  hp->pushEvent({TPlatformEvent::Kind::Raise});
  int32_t ended = -1;
  setSoundEndedHandler([&](int32_t channel) { ended = channel; });
  TPlatformEvent sound;
  sound.kind = TPlatformEvent::Kind::SoundEnded;
  sound.channel = 3;
  hp->pushEvent(sound);
  processMessages();
  // The handler refers to a local of this test, so it is removed before that local goes away.
  setSoundEndedHandler({});
  EXPECT_EQ(hp->raiseCount(), 1);
  EXPECT_EQ(ended, 3);
}

}  // namespace
