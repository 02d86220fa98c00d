/*
 * Checks a wipe that cuts the picture into horizontal bands and slides the new picture in from the
 * left and right edges by turns. The expected frames are rebuilt pixel by pixel from a list of
 * band tops and compared with those the fixture recorded. Other tests interrupt the wipe: a
 * changed flag or a stopped program ends it, while a skipped wait merely shortens one step.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/effects.h"
#include "input/waits.h"

namespace {

constexpr int32_t kW = 40, kH = 22;  // 40 columns: steps s = 0..4, then the final frame

class BandWipe : public TEffectsTest {
 protected:
  const TPicture fresh = coordinatePicture(kW, kH, 9);
  const TPicture old = solidPicture(kW, kH, {5, 5, 5});
};

// The wiped picture after step s, for bands starting at the given rows (last entry = kH).
TPicture wipedAt(int32_t s, const std::vector<int32_t>& band_tops, const TPicture& fresh,
                 const TPicture& old) {
  TPicture f = old;
  const int32_t done = 10 * s;
  // The last entry only closes the last band. Even bands enter from the left, led by the picture's
  // right edge: after step 1, columns 0 to 9 show columns 30 to 39. Odd bands enter from the
  // right, where columns 30 to 39 show columns 0 to 9.
  for (size_t band = 0; band + 1 < band_tops.size(); ++band)
    for (int32_t y = band_tops[band]; y < band_tops[band + 1]; ++y)
      for (int32_t x = 0; x < kW; ++x) {
        if (band % 2 == 0 && x < done) f.setPixel(x, y, fresh.pixel(kW - done + x, y));
        if (band % 2 == 1 && x >= kW - done) f.setPixel(x, y, fresh.pixel(x - (kW - done), y));
      }
  return f;
}

TEST_F(BandWipe, BandsSlideInFromAlternateEdges) {
  struct TCase {
    int32_t bands, delay;
    std::vector<int32_t> band_tops;
    uint64_t step_ms;
  };
  std::vector<int32_t> twenty_bands{0};
  for (int32_t y = 1; y <= 20; ++y) twenty_bands.push_back(y);
  twenty_bands.push_back(kH);
  // step_ms is how long a step really waits: a delay of 500 gives 100, 0 gives 10 and 35 gives 40.
  const TCase cases[] = {
      // 2 bands count as 4: height 5, the remainder 2 split as an offset of 1 at the top.
      {2, 500, {0, 1, 6, 11, 16, kH}, 100},
      {25, 0, twenty_bands, 10},  // 20 bands of 1 row, offset 1, the last one 2 rows
      {5, 35, {0, 1, 5, 9, 13, 17, kH}, 40},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.bands);
    frames.clear();
    const uint64_t start = headless->nowMs();
    TPicture shown = old;
    const int32_t watched = 1;
    EXPECT_TRUE(bm_bandWipe(fresh, shown, watched, c.delay, c.bands));
    finish();
    ASSERT_EQ(frames.size(), 6u);
    // Five waits for six frames: the final picture is not waited on.
    EXPECT_EQ(headless->nowMs() - start, 5 * c.step_ms);
    for (int32_t s : {0, 2, 4})
      EXPECT_TRUE(
          samePixels(frames[static_cast<size_t>(s)].picture, wipedAt(s, c.band_tops, fresh, old)))
          << "step " << s;
    EXPECT_TRUE(samePixels(frames.back().picture, fresh));
    EXPECT_TRUE(samePixels(shown, fresh));
  }
}

TEST_F(BandWipe, EndsFalseWhenTheWatchedFlagChangesOrTheProgramStops) {
  int32_t watched = 1;
  on_sleep = [&](int n) {
    // A 100 ms step takes ten sleeps, so the fifteenth is halfway through the second.
    if (n == 15) watched = 0;  // during the second step's wait
  };
  TPicture shown = old;
  EXPECT_FALSE(bm_bandWipe(fresh, shown, watched, 100, 4));
  EXPECT_EQ(headless->presentCount(), 2u);
  // The picture stays as step 1 left it, with 10 columns wiped; it is not put back.
  EXPECT_TRUE(samePixels(shown, wipedAt(1, {0, 1, 6, 11, 16, kH}, fresh, old)));

  // The hook counts sleeps from the start of each run.
  sleeps = 0;
  on_sleep = [](int n) {
    if (n == 15) running = false;
  };
  watched = 7;  // any value: only a change counts
  shown = old;
  EXPECT_FALSE(bm_bandWipe(fresh, shown, watched, 100, 4));
  // The present count runs on from the first wipe, so this is two more.
  EXPECT_EQ(headless->presentCount(), 4u);
}

TEST_F(BandWipe, AClickCutsOnlyTheStepsWait) {
  TMouseHandlers skipper;
  skipper.up = [](TMouseButton, int32_t, int32_t) { SkipWait(); };
  setHandlers(skipper);
  on_sleep = [this](int n) {
    if (n == 3) headless->pushEvent({TPlatformEvent::Kind::MouseUp, TMouseButton::Left, 1, 1});
  };
  TPicture shown = old;
  const int32_t watched = 1;
  EXPECT_TRUE(bm_bandWipe(fresh, shown, watched, 100, 4));
  EXPECT_EQ(headless->presentCount(), 6u);
  // Five full waits would take 500 ms.
  EXPECT_LT(headless->nowMs(), 500u);
  EXPECT_TRUE(samePixels(shown, fresh));
}

}  // namespace
