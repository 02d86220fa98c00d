/*
 * Checks two operations that change a picture in place: bm_colorShift, which adds to or subtracts
 * from the channels inside a rectangle, and bm_mirror. Each test builds a small picture in code,
 * runs the operation and compares pixels with values worked out by hand or read from an untouched
 * copy.
 */
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "gfx/effects.h"

namespace {

struct TShiftCase {
  const char* what;
  TColor before;
  uint8_t r, g, b;
  // add false means subtract; skip_white leaves a pixel alone when its three channels are all 255.
  bool add, skip_white;
  TColor after;
};

TEST(ColorShift, ClampsEachChannelAndSkipsOnlyPureWhite) {
  const TShiftCase cases[] = {
      {"add", {10, 20, 30}, 5, 6, 7, true, false, {15, 26, 37}},
      {"add clamps at 255", {250, 0, 128}, 10, 255, 127, true, false, {255, 255, 255}},
      {"subtract clamps at 0", {5, 200, 255}, 10, 200, 0, false, false, {0, 0, 255}},
      {"darken to black", {190, 64, 255}, 255, 255, 255, false, false, {0, 0, 0}},
      {"white skipped", {255, 255, 255}, 100, 100, 100, false, true, {255, 255, 255}},
      {"white shifted without skip", {255, 255, 255}, 100, 0, 5, false, false, {155, 255, 250}},
      {"near-white not skipped", {255, 255, 254}, 1, 1, 1, false, true, {254, 254, 253}},
  };
  // The rectangle covers the whole 3 x 2 picture, so one expected colour describes the full
  // result.
  for (const TShiftCase& c : cases) {
    TPicture p = solidPicture(3, 2, c.before);
    EXPECT_TRUE(bm_colorShift(p, {0, 0, 3, 2}, c.r, c.g, c.b, c.add, c.skip_white)) << c.what;
    EXPECT_TRUE(samePixels(p, solidPicture(3, 2, c.after))) << c.what;
  }
}

TEST(ColorShift, TouchesOnlyTheRectCutToThePicture) {
  TPicture p = solidPicture(6, 5, {100, 100, 100});
  // Right and bottom reach past the picture: cut, not refused.
  EXPECT_TRUE(bm_colorShift(p, {2, 3, 60, 50}, 50, 50, 50, true, false));
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      // The rectangle is cut to columns 2 to 5 and rows 3 to 4, so eight pixels change.
      const uint8_t v = (x >= 2 && y >= 3) ? 150 : 100;
      EXPECT_EQ(p.pixel(x, y), (TColor{v, v, v})) << x << "," << y;
    }
  // Right and bottom are exclusive.
  TPicture q = solidPicture(4, 4, {0, 0, 0});
  EXPECT_TRUE(bm_colorShift(q, {1, 1, 2, 2}, 9, 9, 9, true, false));
  EXPECT_EQ(q.pixel(1, 1), (TColor{9, 9, 9}));
  EXPECT_EQ(q.pixel(2, 1), kBlack);
  EXPECT_EQ(q.pixel(1, 2), kBlack);
}

// A negative value in any of the four places refuses the call, unlike a right or bottom that is
// too large. {-1, 0, 4, 4} is not cut to start at 0.
TEST(ColorShift, NegativeCoordinateChangesNothing) {
  for (const TRect r :
       {TRect{-1, 0, 4, 4}, TRect{0, -1, 4, 4}, TRect{0, 0, -1, 4}, TRect{0, 0, 4, -1}}) {
    TPicture p = solidPicture(4, 4, {40, 40, 40});
    EXPECT_FALSE(bm_colorShift(p, r, 10, 10, 10, true, false));
    EXPECT_TRUE(samePixels(p, solidPicture(4, 4, {40, 40, 40})));
  }
}

TEST(Mirror, ReversesRowsOrRowOrder) {
  const TPicture original = coordinatePicture(3, 2, 0);
  TPicture lr = original;
  bm_mirror(lr, true);
  TPicture tb = original;
  bm_mirror(tb, false);
  // Each pixel holds its own x and y, so a wrong move shows. With width 3, column 0 takes column 2
  // and the middle column stays.
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) {
      EXPECT_EQ(lr.pixel(x, y), original.pixel(2 - x, y));
      EXPECT_EQ(tb.pixel(x, y), original.pixel(x, 1 - y));
    }
  // Twice is the original again; an empty picture is left alone.
  bm_mirror(lr, true);
  EXPECT_TRUE(samePixels(lr, original));
  TPicture empty;
  bm_mirror(empty, false);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
