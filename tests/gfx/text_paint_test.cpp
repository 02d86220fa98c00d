/*
 * Checks that a text laid on from kept paint matches one drawn straight, and that a map of pixel
 * labels is cut into the right horizontal runs. The first test repeats each drawing on equal
 * pictures and compares the later rounds with the first, not with a stored image. The second gives
 * paintRuns a small hand-written map, so no font is involved.
 */
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "gfx/text_draw.h"
#include "gfx/text_paint.h"
#include "text/cp932.h"

namespace {

TFont font(int32_t size, TColor c) {
  TFont f;
  f.face = sj("ＭＳ Ｐゴシック");
  f.size = size;
  f.color = c;
  return f;
}

// A text is drawn straight the first time, laid out again the second (and kept), and laid on
// from what was kept from then on: all three leave the same pixels, wherever the rect lies.
TEST(TextPaint, AKeptTextLeavesTheSamePixelsAsADrawnOne) {
  struct TCase {
    const char* what;
    TRect rect;
    bool outlined;
    TColor colour;
  };
  const TCase cases[] = {
      {"inside", {10, 10, 210, 70}, false, {10, 20, 30}},
      {"inside, outlined", {10, 10, 210, 70}, true, {250, 250, 250}},
      {"past the left and top", {-25, -7, 175, 53}, false, {10, 20, 30}},
      {"past the left and top, outlined", {-25, -7, 175, 53}, true, {200, 30, 30}},
      {"past the right and bottom (scaled)", {150, 40, 350, 100}, false, {10, 20, 30}},
      {"past the right and bottom, outlined", {150, 40, 350, 100}, true, {200, 30, 30}},
      {"ink that shares a channel with white", {10, 10, 210, 70}, true, {255, 0, 0}},
      {"corners swapped", {210, 70, 10, 10}, false, {10, 20, 30}},
      {"large font", {0, 0, 240, 80}, true, {40, 40, 200}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The case name makes each text different, so nothing kept for one case can serve the next.
    const std::string text = sj("ロスカルの店\r売上 : 1234円") + c.what;
    std::vector<uint8_t> first;
    for (int round = 0; round < 3; ++round) {
      TPicture p = solidPicture(240, 80, TColor{90, 120, 60});
      // Only "large font" starts with an l, so it alone is drawn at 24; renaming a case can change
      // its size.
      TFont f = font(c.what[0] == 'l' ? 24 : 12, c.colour);
      if (c.outlined)
        bm_edgeTextDraw(text, c.rect, p, f, TColor{1, 2, 3});
      else
        bm_textDraw(text, c.rect, p, f);
      if (round == 0)
        first = p.bytes();
      else
        EXPECT_EQ(p.bytes(), first) << "round " << round;
    }
  }
}

TEST(TextPaint, RunsCoverEveryLabelledPixel) {
  const std::vector<uint8_t> labels = {0, 1, 1, 2, 0, 0, 0, 0, 0, 2,  //
                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Row 0 gives three runs: ink over columns 1 and 2, edge at 3 and edge at 9. x1 is one past the
  // last column, and row 2, all zero, gives no run.
  const TTextPaint runs = paintRuns(labels, 10, 3);
  ASSERT_EQ(runs.size(), 4u);
  const TPaintRun expected[] = {{0, 1, 3, kPaintInk}, {0, 3, 4, kPaintEdge},
                                {0, 9, 10, kPaintEdge}, {1, 0, 10, kPaintInk}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].y, expected[i].y);
    EXPECT_EQ(runs[i].x0, expected[i].x0);
    EXPECT_EQ(runs[i].x1, expected[i].x1);
    EXPECT_EQ(runs[i].label, expected[i].label);
  }
}

}  // namespace
