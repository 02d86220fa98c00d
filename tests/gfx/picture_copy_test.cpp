// A one-to-one copy takes whole rows at once; it must leave exactly the pixels of a copy made
// pixel by pixel, also where either rectangle runs off its picture.
#include <gtest/gtest.h>

#include "gfx/picture.h"

namespace {

TPicture pattern(int32_t w, int32_t h) {
  TPicture p(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      p.setPixel(x, y,
                 {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 5),
                  static_cast<uint8_t>(x ^ y)});
  return p;
}

TEST(PictureCopy, OneToOneMatchesPixelByPixelAtEveryEdge) {
  const TPicture src = pattern(23, 17);
  for (const TRect from : {TRect{0, 0, 23, 17}, TRect{-5, -3, 10, 9}, TRect{15, 10, 30, 25},
                           TRect{3, 4, 8, 6}, TRect{-40, 0, -30, 5}}) {
    for (const TRect to :
         {TRect{0, 0, 0, 0}, TRect{-4, -2, 0, 0}, TRect{20, 12, 0, 0}, TRect{2, 1, 0, 0}}) {
      const TRect dest{to.left, to.top, to.left + from.width(), to.top + from.height()};
      TPicture got = pattern(19, 21);
      TPicture want = got;
      got.copyRect(dest, src, from);
      for (int32_t y = std::max(0, dest.top); y < std::min(21, dest.bottom); ++y)
        for (int32_t x = std::max(0, dest.left); x < std::min(19, dest.right); ++x) {
          const int32_t sx = from.left + x - dest.left, sy = from.top + y - dest.top;
          if (sx >= 0 && sy >= 0 && sx < 23 && sy < 17) want.setPixel(x, y, src.pixel(sx, sy));
        }
      EXPECT_EQ(got.bytes(), want.bytes())
          << from.left << "," << from.top << " to " << dest.left << "," << dest.top;
    }
  }
}

}  // namespace
