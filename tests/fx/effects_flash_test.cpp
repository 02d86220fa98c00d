/*
 * Checks a flash that shifts a picture towards a colour's channels and back, by adding or by
 * subtracting, and ends on the picture itself. The shift for step k is k times the channel divided
 * by the step count, with k rising to half the steps and falling again. Mouse handlers are off
 * during the flash and back afterwards, even when the program stops.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/effects.h"

namespace {

class Flash : public TEffectsTest {};

TEST_F(Flash, TenStepsRiseToTheColourAndBackWithTheMouseOff) {
  const TPicture picture = solidPicture(5, 4, {100, 20, 0});
  EXPECT_TRUE(bm_flash(picture, 10, true, kWhite));
  finish();

  // Shifts 0, 25 .. 125, 125 .. 25, 0 of white, then the picture itself.
  const int32_t shifts[] = {0, 25, 50, 75, 100, 125, 125, 100, 75, 50, 25, 0};
  ASSERT_EQ(headless->presentCount(), 13u);
  ASSERT_EQ(frames.size(), 13u);
  // Twelve shifted frames wait 10 ms each; the closing picture does not.
  EXPECT_EQ(headless->nowMs(), 120u);
  for (size_t i = 0; i < 12; ++i) {
    // 255 / 10 truncates to 25 a step. Sums stop at 255, as with 200 + 125 for a brighter channel.
    const auto up = [&](int32_t v) { return static_cast<uint8_t>(std::min(v + shifts[i], 255)); };
    EXPECT_EQ(frames[i].picture.pixel(4, 3), (TColor{up(100), up(20), up(0)})) << i;
    EXPECT_FALSE(frames[i].mouse_on) << i;
  }
  EXPECT_TRUE(samePixels(frames.back().picture, picture));
  EXPECT_TRUE(mouseOn());
}

TEST_F(Flash, SubtractsEachChannelsOwnShare) {
  // Red 255 / 4 = 63 a step, green 100 / 4 = 25, blue none; peak at k = 2.
  EXPECT_TRUE(bm_flash(solidPicture(2, 2, {200, 40, 9}), 4, false, {255, 100, 0}));
  finish();
  ASSERT_EQ(frames.size(), 7u);
  // Green stops at 0 instead of wrapping: 40 - 25 is 15, but 40 - 50 would be below zero.
  const TColor expected[] = {{200, 40, 9}, {137, 15, 9}, {74, 0, 9},  {74, 0, 9},
                             {137, 15, 9}, {200, 40, 9}, {200, 40, 9}};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(frames[i].picture.pixel(1, 1), expected[i]) << i;
}

TEST_F(Flash, StepsBelowOneShowTheUnchangedPicture) {
  EXPECT_TRUE(bm_flash(solidPicture(2, 2, {50, 50, 50}), 0, true, kWhite));
  finish();
  // The rise and the fall each still give one frame, with no shift, before the closing picture.
  ASSERT_EQ(frames.size(), 3u);
  for (const TShownFrame& f : frames) EXPECT_EQ(f.picture.pixel(0, 0), (TColor{50, 50, 50}));
}

TEST_F(Flash, StoppingTheProgramEndsItFalseWithTheMouseBack) {
  on_sleep = [](int n) {
    if (n == 5) running = false;
  };
  EXPECT_FALSE(bm_flash(solidPicture(2, 2, kBlack), 10, true, kWhite));
  EXPECT_EQ(headless->presentCount(), 5u);
  EXPECT_TRUE(mouseOn());
}

}  // namespace
