#include "input/hit_rect.h"

#include <gtest/gtest.h>

#include "gfx/layout.h"
#include "input_fixture.h"
#include "text/cp932.h"

namespace {

using HitRectTest = InputTest;

TEST_F(HitRectTest, EnterRectFillsTheListAndDisablesTheRest) {
  menu_rects[7] = {{1, 2, 3, 4}, 1};
  const TRect rects[] = {{10, 10, 20, 20}, {30, 30, 40, 40}};
  EnterRect(menu_rects.data(), 9, rects, 1);
  EXPECT_EQ(menu_rects[0].rect, rects[0]);
  EXPECT_EQ(menu_rects[1].rect, rects[1]);
  for (int i = 2; i < 10; ++i) EXPECT_EQ(menu_rects[i].rect, kDisabledRect) << i;
  for (const THitRect& e : menu_rects) EXPECT_EQ(e.lit, 0);
  EXPECT_TRUE(hp->messages().empty());
}

TEST_F(HitRectTest, EnterRectRefusesMoreRectanglesThanTheTableHolds) {
  struct Case {
    int32_t table_last, rects_last;
  };
  // An empty list (-1) counts as a huge one: the comparison is unsigned.
  for (const Case c : {Case{3, 4}, Case{0, 8}, Case{9, -1}}) {
    hp->clearMessages();
    menu_rects[0] = {{1, 2, 3, 4}, 1};
    EnterRect(menu_rects.data(), c.table_last, kSideMenuRects.data(), c.rects_last);
    ASSERT_EQ(hp->messages().size(), 1u) << c.table_last << " " << c.rects_last;
    EXPECT_EQ(hp->messages()[0].text_utf8, "EnterRectの配列数が多すぎます。");
    EXPECT_EQ(menu_rects[0].rect, (TRect{1, 2, 3, 4}));  // left as it was
    EXPECT_EQ(menu_rects[0].lit, 1);
  }
}

TEST_F(HitRectTest, ClickRectFindsTheHighestIndexHoldingThePoint) {
  const TRect rects[] = {{0, 0, 100, 100}, {50, 50, 150, 150}, {-1, -1, -1, -1}, {200, 0, 210, 10}};
  EnterRect(menu_rects.data(), 9, rects, 3);
  struct Case {
    int32_t x, y, want;
  };
  for (const Case c : {
           Case{0, 0, 0},      // corners and edges are inside
           Case{100, 100, 1},  // in both: the later one
           Case{75, 75, 1},
           Case{49, 49, 0},
           Case{150, 150, 1},
           Case{151, 150, -1},
           Case{210, 10, 3},
           Case{211, 10, -1},
           Case{400, 300, -1},
       }) {
    EXPECT_EQ(ClickRect(c.x, c.y, menu_rects.data(), 9), c.want) << c.x << "," << c.y;
  }
  // A disabled entry lies outside the window; no point inside it ever picks it.
  for (int32_t y = 0; y < kClientHeight; y += 7)
    for (int32_t x = 0; x < kClientWidth; x += 7)
      ASSERT_NE(ClickRect(x, y, menu_rects.data(), 9), 2);
  EXPECT_TRUE(InRect(-1, -1, menu_rects[2]));
}

TEST_F(HitRectTest, HoverHighlightsOverlapsAndRestoresPixelsExactly) {
  const TRect rects[] = {{10, 10, 60, 60}, {40, 40, 90, 90}};
  EnterRect(menu_rects.data(), 9, rects, 1);
  const TPicture clean = back_picture;

  EXPECT_EQ(HoverRect(50, 50, back_picture, menu_rects.data(), 9), 1);
  EXPECT_EQ(menu_rects[0].lit, 1);
  EXPECT_EQ(menu_rects[1].lit, 1);
  // The overlap is inverted twice, the rest once; right and bottom edges are not drawn.
  const auto inv = [](TColor c) {
    return TColor{static_cast<uint8_t>(~c.r), static_cast<uint8_t>(~c.g),
                  static_cast<uint8_t>(~c.b)};
  };
  EXPECT_EQ(back_picture.pixel(20, 20), inv(clean.pixel(20, 20)));
  EXPECT_EQ(back_picture.pixel(50, 50), clean.pixel(50, 50));
  EXPECT_EQ(back_picture.pixel(80, 80), inv(clean.pixel(80, 80)));
  EXPECT_EQ(back_picture.pixel(90, 90), clean.pixel(90, 90));

  // Over to the first entry only, then away: every pixel as it was.
  EXPECT_EQ(HoverRect(15, 15, back_picture, menu_rects.data(), 9), 0);
  EXPECT_EQ(menu_rects[1].lit, 0);
  EXPECT_EQ(back_picture.pixel(80, 80), clean.pixel(80, 80));
  EXPECT_EQ(HoverRect(15, 15, back_picture, menu_rects.data(), 9), 0);  // no second inversion
  EXPECT_EQ(back_picture.pixel(15, 15), inv(clean.pixel(15, 15)));
  EXPECT_EQ(HoverRect(300, 300, back_picture, menu_rects.data(), 9), -1);
  EXPECT_EQ(back_picture.bytes(), clean.bytes());
}

TEST_F(HitRectTest, SideMenuEntriesLieFiftyPixelsApart) {
  EXPECT_EQ(kSideMenuRects[0], (TRect{572, 20, 772, 70}));
  for (size_t k = 1; k < kSideMenuRects.size(); ++k) {
    EXPECT_EQ(kSideMenuRects[k].top, 21 + 50 * static_cast<int32_t>(k));
    EXPECT_EQ(kSideMenuRects[k].bottom, 70 + 50 * static_cast<int32_t>(k));
  }
}

}  // namespace
