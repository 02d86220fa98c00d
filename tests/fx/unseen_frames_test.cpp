// Headless play draws an effect's frame only when something can see it. Whoever looks, and
// whenever, must find exactly the frames, pictures and clock of a run that saw every frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fx/effects.h"
#include "gfx/draw_test_support.h"
#include "gfx/effects.h"
#include "support/headless_game.h"

namespace {

constexpr int32_t kW = 60, kH = 40;

// One effect to replay. `run` draws into the picture it is given and takes its other sources by
// reference from the test, so those must outlive the case.
struct TEffectCase {
  const char* name;
  std::function<void(TPicture& shown)> run;
};

// What one run left: the picture it drew into, the window's last frame, the clock, and the
// frames seen by the looks it made.
struct TRunResult {
  std::vector<uint8_t> shown;
  std::vector<uint8_t> window;
  uint64_t clock = 0;
  // One entry per sleep at which look(n) was true, in order. Entry n - 1 belongs to sleep n only
  // when the run looked at every sleep.
  std::vector<std::vector<uint8_t>> seen;
  uint64_t presents = 0;
};

class UnseenFrames : public THeadlessTest {
 protected:
  void SetUp() override {
    headless = startHeadlessGame();
    // A click that a scene would answer: cut the wait short and mark the picture.
    setHandlers({[](TMouseButton, int32_t, int32_t) { SkipWait(); }, {}});
  }
  // Puts back the shared state: the stop test clears `running`, and a test left half way would
  // otherwise pass that on to the next one.
  void TearDown() override {
    headless->setSleepHook({});
    setHandlers({});
    running = true;
  }

  // look(n) says whether to look at the window at sleep n; click_at is a sleep to click at.
  TRunResult play(const TEffectCase& c, const std::function<bool(int)>& look, int click_at) {
    TRunResult r;
    int sleeps = 0;
    // All runs of a test share one headless window, so clock and presents are kept as differences
    // from the run's start.
    const uint64_t clock_before = headless->nowMs(), presents_before = headless->presentCount();
    headless->setSleepHook([&](uint32_t) {
      ++sleeps;
      // The click is queued before the look at the same sleep. Sleeps count from 1, so a click_at
      // of 0 never clicks.
      if (sleeps == click_at) headless->pushEvent({TPlatformEvent::Kind::MouseUp});
      if (look(sleeps)) r.seen.push_back(headless->lastFrame());
    });
    // Each run starts from the same pattern, so any difference in the results comes from the
    // looking alone.
    TPicture shown = patternPicture(kW, kH, 3);
    c.run(shown);
    // The hook holds references to this call's locals and must be gone before they are.
    headless->setSleepHook({});
    // Counted before lastFrame() below, because that look draws a frame still put off and could
    // add to the count.
    r.presents = headless->presentCount() - presents_before;
    r.shown = shown.bytes();
    r.window = headless->lastFrame();
    r.clock = headless->nowMs() - clock_before;
    return r;
  }
};

TEST_F(UnseenFrames, LookingAtAnyMomentFindsTheFramesOfARunThatSawThemAll) {
  const TPicture fresh = patternPicture(kW, kH, 7);
  const TPicture other = patternPicture(kW, kH, 11);
  const TPicture half = patternPicture(kW / 2, kH / 2, 13);
  int32_t watched = 1;
  // Some cases pass the shown picture as source or background too, so a frame drawn late must
  // still have the pixels of its own moment.
  const std::vector<TEffectCase> cases = {
      {"slide of a picture of rect's size",
       [&](TPicture& s) { bm_slideDraw(fresh, s, 0, 12, {0, 0, kW, kH}, other); }},
      {"slide of a smaller picture, scaled",
       [&](TPicture& s) { bm_slideDraw(half, s, 3, 9, {5, 5, 50, 30}, s); }},
      {"band wipe", [&](TPicture& s) { bm_bandWipe(fresh, s, watched, 10, 5); }},
      {"flash", [&](TPicture& s) { bm_flash(s, 10, true, {255, 255, 0}); }},
      {"quake", [&](TPicture& s) { bm_quakeDraw(s, other, 4, 6, 5, {10, 10, 40, 30}); }},
      {"fade through a colour",
       [&](TPicture& s) { bm_fadeThrough(s, fresh, watched, 10, {20, 40, 200}); }},
      {"fade in", [&](TPicture& s) { bm_fadeDraw(half, s, 1, 8, {4, 4, 40, 30}, s); }},
      {"cross-fade", [&](TPicture& s) { bm_fadeDraw(s, s, 0, 6, {0, 0, kW, kH}, other); }},
  };
  const auto always = [](int) { return true; };
  const auto never = [](int) { return false; };
  for (const TEffectCase& c : cases) {
    for (int click_at : {0, 4}) {
      const std::string what = std::string(c.name) + (click_at ? ", clicked" : "");
      const TRunResult all = play(c, always, click_at);
      const TRunResult none = play(c, never, click_at);
      EXPECT_EQ(none.shown, all.shown) << what;
      EXPECT_EQ(none.window, all.window) << what;
      EXPECT_EQ(none.clock, all.clock) << what;
      // The saving is asked only of unclicked runs: a click skips the wait and can end an effect
      // after a few frames.
      if (click_at == 0) {
        EXPECT_LT(none.presents, all.presents) << what << " " << none.presents;
      }
      // The looks below index up to sleep 4, entry 3, so fewer frames would read past the end.
      ASSERT_GE(all.seen.size(), 4u) << what;
      for (int at : {1, 3, 4, static_cast<int>(all.seen.size())}) {
        // Looks at a single sleep: for at = 3 the one frame seen must equal all.seen[2], although
        // the frames before it went unseen.
        const TRunResult one = play(c, [at](int n) { return n == at; }, click_at);
        ASSERT_EQ(one.seen.size(), 1u) << what << " at " << at;
        EXPECT_EQ(one.seen[0], all.seen[static_cast<size_t>(at - 1)]) << what << " at " << at;
        EXPECT_EQ(one.shown, all.shown) << what << " at " << at;
        EXPECT_EQ(one.window, all.window) << what << " at " << at;
      }
    }
  }
}

TEST_F(UnseenFrames, AnEffectStoppedEarlyLeavesTheFrameItStoppedOn) {
  const TPicture fresh = patternPicture(kW, kH, 7);
  int32_t watched = 1;
  const std::vector<TEffectCase> cases = {
      {"slide", [&](TPicture& s) { bm_slideDraw(fresh, s, 1, 12, {0, 0, kW, kH}, s); }},
      {"band wipe", [&](TPicture& s) { bm_bandWipe(fresh, s, watched, 10, 5); }},
      {"flash", [&](TPicture& s) { bm_flash(s, 10, false, {0, 255, 90}); }},
      {"fade through a colour",
       [&](TPicture& s) { bm_fadeThrough(s, fresh, watched, 10, {20, 40, 200}); }},
  };
  for (const TEffectCase& c : cases) {
    for (int stop_at : {2, 5, 20}) {
      // play() asks look(n) at every sleep, so the stop rides on that call and falls on the same
      // sleep whether or not the run looks. The flag is cleared before the look itself is made.
      const auto stopping = [stop_at](bool looks) {
        return [stop_at, looks](int n) {
          if (n == stop_at) running = false;
          return looks;
        };
      };
      const TRunResult all = play(c, stopping(true), 0);
      // `running` is global: without this the second run would begin already stopped and the two
      // could not be compared.
      running = true;
      const TRunResult none = play(c, stopping(false), 0);
      running = true;
      EXPECT_EQ(none.shown, all.shown) << c.name << " stopped at " << stop_at;
      EXPECT_EQ(none.window, all.window) << c.name << " stopped at " << stop_at;
      EXPECT_EQ(none.clock, all.clock) << c.name << " stopped at " << stop_at;
    }
  }
}

}  // namespace
