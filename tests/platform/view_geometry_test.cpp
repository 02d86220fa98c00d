/*
 * Checks the placing of a fixed 792 x 616 picture in a window and the mapping of window pixels
 * back to picture pixels. The two belong together: the rectangle from the first is the input of
 * the second, so the letterbox case feeds one into the other.
 */
#include "platform/view_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewGeometry, WholeMultiplesFillTheWindowAndFullScreensAreLetterboxed) {
  EXPECT_EQ(fitView(792, 616, 792, 616), (TViewRect{0, 0, 792, 616}));
  EXPECT_EQ(fitView(1584, 1232, 792, 616), (TViewRect{0, 0, 1584, 1232}));
  EXPECT_EQ(fitView(2376, 1848, 792, 616), (TViewRect{0, 0, 2376, 1848}));
  // 1920 x 1080: only once fits the height (616 x 2 > 1080).
  EXPECT_EQ(fitView(1920, 1080, 792, 616), (TViewRect{564, 232, 792, 616}));
  // 2560 x 1440: twice, bars on all four sides.
  EXPECT_EQ(fitView(2560, 1440, 792, 616), (TViewRect{488, 104, 1584, 1232}));
  // 3840 x 2160: three times.
  EXPECT_EQ(fitView(3840, 2160, 792, 616), (TViewRect{732, 156, 2376, 1848}));
  // Smaller than the picture: shrunk, keeping its shape.
  EXPECT_EQ(fitView(396, 616, 792, 616), (TViewRect{0, 154, 396, 308}));
  // A window without a size gets the picture's own size at the origin.
  EXPECT_EQ(fitView(0, 0, 792, 616), (TViewRect{0, 0, 792, 616}));
}

TEST(ViewGeometry, EveryWindowPixelOfAnEnlargedPixelMapsBackToIt) {
  for (int32_t scale : {1, 2, 3}) {
    const TViewRect v{0, 0, 792 * scale, 616 * scale};
    for (int32_t wx = 0; wx < v.w; ++wx) {
      int32_t px = -1, py = -1;
      // The remainder keeps y inside the window, which is wider than high. At scale 2, wx 1300
      // gives y 68, and the pair must map to (650, 34).
      windowToPicture(v, 792, 616, wx, wx % v.h, px, py);
      ASSERT_EQ(px, wx / scale) << scale;
      ASSERT_EQ(py, (wx % v.h) / scale) << scale;
    }
  }
}

TEST(ViewGeometry, UnscaledIsTheIdentityEvenOutsideTheWindow) {
  const TViewRect v{0, 0, 792, 616};
  for (int32_t wx : {-5, -1, 0, 1, 791, 792, 900}) {
    int32_t px = 0, py = 0;
    windowToPicture(v, 792, 616, wx, -wx, px, py);
    EXPECT_EQ(px, wx);
    EXPECT_EQ(py, -wx);
  }
}

TEST(ViewGeometry, TheBarsAroundALetterboxMapOutsideThePicture) {
  const TViewRect v = fitView(2560, 1440, 792, 616);  // {488, 104, 1584, 1232}
  int32_t px = 0, py = 0;
  // One pixel before the picture must give -1. Plain integer division would turn -1 / 2 into 0 and
  // count the bar as part of the picture.
  windowToPicture(v, 792, 616, 487, 103, px, py);
  EXPECT_EQ(px, -1);
  EXPECT_EQ(py, -1);
  windowToPicture(v, 792, 616, 488, 104, px, py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);
  // The last enlarged pixel still belongs to the last picture pixel: 1583 / 2 is 791 and 1231 / 2
  // is 615.
  windowToPicture(v, 792, 616, 488 + 1583, 104 + 1231, px, py);
  EXPECT_EQ(px, 791);
  EXPECT_EQ(py, 615);
  windowToPicture(v, 792, 616, 488 + 1584, 104 + 1232, px, py);
  EXPECT_EQ(px, 792);
  EXPECT_EQ(py, 616);
}

}  // namespace
