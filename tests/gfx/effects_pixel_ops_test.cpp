/*
 * Checks bm_colorShift and bm_mirror on small pictures built in code, comparing pixels or whole
 * pictures with results known beforehand. The colour shift is tested from three sides: colours
 * worked out by hand, the edges of the rect, and a sweep against colorShiftByTable, which goes one
 * pixel at a time through pixel and setPixel. Both operations change the picture they are given,
 * so a test keeps or rebuilds the starting picture to compare with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw_test_support.h"
#include "gfx/effects.h"

namespace {

// before fills a whole 3 x 2 picture, and after must fill it once the shift is done. r, g and b
// are the amounts per channel; add false subtracts them.
struct TShiftCase {
  const char* what;
  TColor before;
  uint8_t r, g, b;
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
      // The rect is cut to columns 2 to 5 and rows 3 to 4, where 100 + 50 gives 150; the rest
      // stays 100.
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

TEST(ColorShift, NegativeCoordinateChangesNothing) {
  // One coordinate at a time is -1. Unlike a right or bottom that is too large, this is refused
  // with false instead of being cut.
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
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) {
      // In a row of 3, column 0 takes column 2 and the middle one stays; with 2 rows, row 0 takes
      // row 1.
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

namespace {

// The colour shift as one table look-up a channel: the vector form must match it everywhere.
void colorShiftByTable(TPicture& picture, TRect rect, TColor amount, bool add, bool skip_white) {
  // Only right and bottom are cut, so left and top must not be negative.
  rect.right = std::min(rect.right, picture.width());
  rect.bottom = std::min(rect.bottom, picture.height());
  const auto shifted = [add](int32_t v, int32_t a) {
    // The sum is clamped as an int32_t before it is narrowed: 250 + 10 is 260 and becomes 255,
    // where a byte would wrap to 4.
    return static_cast<uint8_t>(std::clamp(add ? v + a : v - a, 0, 255));
  };
  for (int32_t y = rect.top; y < rect.bottom; ++y)
    for (int32_t x = rect.left; x < rect.right; ++x) {
      const TColor c = picture.pixel(x, y);
      if (skip_white && c == kWhite) continue;
      picture.setPixel(x, y, {shifted(c.r, amount.r), shifted(c.g, amount.g),
                              shifted(c.b, amount.b)});
    }
}

}  // namespace

TEST(ColorShift, MatchesTheChannelTableOnEveryWidthAndAmount) {
  // Every byte value, pure white pixels among them, on rows long and short, starting anywhere.
  TPicture source = patternPicture(97, 6, 5);
  for (int32_t x = 0; x < 97; x += 7) source.setPixel(x, 2, kWhite);
  // Red wraps after column 85, whose pixel {255, 255, 0} is still not white; green and blue sit at
  // the two ends of the clamp.
  for (int32_t x = 0; x < 97; ++x) source.setPixel(x, 4, {static_cast<uint8_t>(x * 3), 255, 0});
  const std::vector<TColor> amounts = {{0, 0, 0},     {1, 2, 3},      {190, 190, 190},
                                       {255, 255, 255}, {100, 0, 255}, {25, 200, 7}};
  // Once cut to the picture, the rects are 97, 95, 80, 16 or 1 pixels wide.
  const std::vector<TRect> rects = {{0, 0, 97, 6},  {1, 0, 2, 6},   {3, 1, 19, 5},
                                    {5, 0, 21, 6},  {0, 0, 16, 3},  {2, 2, 200, 90},
                                    {10, 0, 90, 6}, {96, 0, 97, 6}};
  for (const TColor a : amounts)
    for (const TRect r : rects)
      for (const bool add : {true, false})
        for (const bool skip_white : {true, false}) {
          // Both start from the same source and are compared whole, so a write outside the rect
          // fails too.
          TPicture got = source, want = source;
          ASSERT_TRUE(bm_colorShift(got, r, a.r, a.g, a.b, add, skip_white));
          colorShiftByTable(want, r, a, add, skip_white);
          ASSERT_TRUE(samePixels(got, want))
              << "amount " << int(a.r) << "," << int(a.g) << "," << int(a.b) << " rect "
              << r.left << "-" << r.right << " add " << add << " skip white " << skip_white;
        }
}
