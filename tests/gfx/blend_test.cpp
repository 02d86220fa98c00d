#include "gfx/blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "draw_test_support.h"
#include "gfx/blend_rows.h"

namespace {

// The rule as written: floating point, clamped, then rounded with halves to even.
uint8_t floatBlend(int32_t p, int32_t s, int32_t t) {
  const double v = std::clamp(p * s / 100.0 + (100 - p) * t / 100.0, 0.0, 255.0);
  return static_cast<uint8_t>(std::nearbyint(v));
}

TEST(Blend, IntegerChannelEqualsTheFloatingPointRuleEverywhere) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  for (int32_t p = 0; p <= 255; ++p)
    for (int32_t s = 0; s <= 255; ++s)
      for (int32_t t = 0; t <= 255; ++t)
        ASSERT_EQ(blendChannel(p, s, t), floatBlend(p, s, t)) << p << " " << s << " " << t;
}

TEST(Blend, HalvesRoundToEven) {
  EXPECT_EQ(blendChannel(50, 1, 0), 0);       // 0.5
  EXPECT_EQ(blendChannel(50, 3, 0), 2);       // 1.5
  EXPECT_EQ(blendChannel(50, 5, 0), 2);       // 2.5
  EXPECT_EQ(blendChannel(150, 255, 0), 255);  // over-driven, clamped
  EXPECT_EQ(blendChannel(200, 0, 255), 0);
}

// The Part's per-pixel definition, pixel by pixel with nothing shared with the fast code.
TPicture referenceBlend(const TPicture& src, TPicture t, TRect r, bool key, int32_t p) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  r.right = std::min(r.right, t.width());
  r.bottom = std::min(r.bottom, t.height());
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) {
      if (!t.contains(x, y)) continue;
      const TColor s = src.pixel((x - r.left) * src.width() / r.width(),
                                 (y - r.top) * src.height() / r.height());
      if (key && s == kWhite) continue;
      const TColor d = t.pixel(x, y);
      t.setPixel(x, y, {floatBlend(p, s.r, d.r), floatBlend(p, s.g, d.g), floatBlend(p, s.b, d.b)});
    }
  return t;
}

TEST(Blend, EveryPathMatchesThePixelRule) {
  // White holes for the key at every position, and near-whites that must not count.
  TPicture src = patternPicture(37, 10, 7);
  const TColor near_whites[] = {kWhite, {255, 255, 254}, {254, 255, 255}, {255, 254, 255}};
  for (int32_t y = 0; y < src.height(); ++y)
    for (int32_t x = 0; x < src.width(); ++x)
      if ((x * 7 + y * 3) % 5 < 2) src.setPixel(x, y, near_whites[(x + y) % 4]);
  const TPicture target = patternPicture(60, 30, 3);
  const TRect rects[] = {
      {2, 5, 39, 15},    // same size: unscaled
      {0, 0, 60, 30},    // scaled up
      {2, 3, 9, 7},      // scaled down
      {35, 20, 75, 40},  // past the right and bottom: squeezed into what is left
      {-6, -4, 31, 6},   // left and top outside: the part inside is drawn
      {25, 15, 5, 5},    // inverted corners
  };
  for (const TRect& r : rects)
    for (int32_t p : {0, 1, 37, 50, 99, 100, 101, 180, 255})
      for (bool key : {false, true}) {
        TPicture got = target;
        bm_blendDraw(src, got, r, key, p);
        ASSERT_EQ(got.bytes(), referenceBlend(src, target, r, key, p).bytes())
            << r.left << "," << r.top << "," << r.right << "," << r.bottom << " p=" << p
            << " key=" << key;
      }
}

TEST(Blend, ScalesByNearestPixelAndKeepsOutsideUntouched) {
  TPicture src(2, 2);
  src.setPixel(0, 0, {10, 0, 0});
  src.setPixel(1, 0, {20, 0, 0});
  src.setPixel(0, 1, {30, 0, 0});
  src.setPixel(1, 1, {40, 0, 0});
  TPicture t = solidPicture(6, 6, {1, 1, 1});
  bm_blendDraw(src, t, {1, 1, 5, 5}, false, 100);
  const uint8_t expected[6][6] = {{1, 1, 1, 1, 1, 1},     {1, 10, 10, 20, 20, 1},
                                  {1, 10, 10, 20, 20, 1}, {1, 30, 30, 40, 40, 1},
                                  {1, 30, 30, 40, 40, 1}, {1, 1, 1, 1, 1, 1}};
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(t.pixel(x, y).r, expected[y][x]) << x << "," << y;
}

TEST(Blend, SourceAndTargetMayBeThePicture) {
  TPicture p = patternPicture(8, 8);
  const TPicture before = p;
  bm_blendDraw(p, p, {0, 0, 4, 4}, false, 100);  // the whole picture shrunk into a corner
  EXPECT_EQ(p.bytes(), referenceBlend(before, before, {0, 0, 4, 4}, false, 100).bytes());
}

}  // namespace
