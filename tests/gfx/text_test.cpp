/*
 * Draws texts, outlines and gauges on pictures of one solid colour and checks which pixels
 * changed. The layout tests reduce a picture to the rows that hold ink and compare those with the
 * line spacing, while a second scan looks for paint outside the rect. The outline, run and gauge
 * tests spell out the exact pixels, runs or columns they expect. Colours are compared for exact
 * equality, so a test's ground and ink must differ.
 */
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "gfx/text_draw.h"
#include "gfx/text_edge.h"
#include "gfx/text_paint.h"
#include "platform/fonts.h"
#include "text/cp932.h"

namespace {

constexpr TColor kGround{10, 20, 30};
constexpr TColor kInk{0, 0, 200};

// Rows of the picture inside rect that hold a pixel of the colour.
std::vector<bool> inkRows(const TPicture& p, TRect r, TColor c) {
  // Index 0 is the rect's top row, not the picture's. Nothing is clipped here: the rect must lie
  // inside the picture, and a negative height would turn into a huge size.
  std::vector<bool> rows(static_cast<size_t>(r.height()), false);
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x)
      if (p.pixel(x, y) == c) rows[static_cast<size_t>(y - r.top)] = true;
  return rows;
}

// The row numbered to is left out, and rows past the end count as blank.
bool anyIn(const std::vector<bool>& rows, int32_t from, int32_t to) {
  for (int32_t y = std::max(from, 0); y < to && y < static_cast<int32_t>(rows.size()); ++y)
    if (rows[static_cast<size_t>(y)]) return true;
  return false;
}

// Everything outside rect still has the ground colour.
bool outsideUntouched(const TPicture& p, TRect r) {
  // An empty rect has no inside, so {0, 0, 0, 0} checks the whole picture.
  for (int32_t y = 0; y < p.height(); ++y)
    for (int32_t x = 0; x < p.width(); ++x)
      if ((x < r.left || x >= r.right || y < r.top || y >= r.bottom) && !(p.pixel(x, y) == kGround))
        return false;
  return true;
}

TFont font(int32_t size, TColor c = kInk) {
  TFont f;
  f.face = sj("ＭＳ Ｐゴシック");
  f.size = size;
  f.color = c;
  return f;
}

TEST(TextLayout, LinesFollowTheSpacingOfTheirSize) {
  int32_t ow = 0, oh = 0;
  // At size 24 the advance is the glyph height plus 10, which depends on the font and so is
  // measured; 12 and 18 just add 5.
  ASSERT_TRUE(measureText("ＭＳ Ｐゴシック", 24, false, "Ｏ", ow, oh));
  struct TCase {
    int32_t size, advance;
  };
  for (const TCase c : {TCase{12, 17}, TCase{18, 23}, TCase{24, oh + 10}}) {
    SCOPED_TRACE(c.size);
    // A line, an empty line from two breaks, a third line.
    const std::string text = sj("あいう\r\rＡＢ");
    const TRect rect{10, 10, 300, 200};
    TPicture p = solidPicture(320, 220, kGround);
    TFont f = font(c.size);
    bm_textDraw(text, rect, p, f);
    const auto rows = inkRows(p, rect, kInk);
    // With size 12 the lines start at rows 5, 22 and 39. Ink may lie in 5 to 21 and 39 to 55; the
    // empty line leaves 22 to 38 blank but still takes its full advance.
    EXPECT_FALSE(anyIn(rows, 0, 5));
    EXPECT_TRUE(anyIn(rows, 5, 5 + c.advance));
    EXPECT_FALSE(anyIn(rows, 5 + c.advance, 5 + 2 * c.advance));
    EXPECT_TRUE(anyIn(rows, 5 + 2 * c.advance, 5 + 3 * c.advance));
    EXPECT_FALSE(anyIn(rows, 5 + 3 * c.advance, rect.height()));
    EXPECT_TRUE(outsideUntouched(p, rect));
  }
}

TEST(TextLayout, LinesAtOrBelowTheLimitAreNotDrawn) {
  // Height 40, size 12: lines start at 5, 22 and 39; the limit is 40 - 12 = 28.
  const TRect rect{0, 0, 200, 40};
  // Twice as tall as the rect, so that a third line running on below row 40 would show on the
  // ground there.
  TPicture p = solidPicture(200, 80, kGround);
  TFont f = font(12);
  bm_textDraw(sj("一\r二\r三"), rect, p, f);
  const auto rows = inkRows(p, rect, kInk);
  EXPECT_TRUE(anyIn(rows, 5, 22));
  EXPECT_TRUE(anyIn(rows, 22, 39));
  EXPECT_FALSE(anyIn(rows, 39, 40));
  EXPECT_TRUE(outsideUntouched(p, rect));
}

TEST(TextLayout, ALongLineIsCutAtTheRightEdge) {
  const TRect rect{20, 10, 80, 40};
  TPicture p = solidPicture(200, 60, kGround);
  TFont f = font(12);
  bm_textDraw(sj("ダンジョンのステータスはとても長い一行です"), rect, p, f);
  // Columns 74 to 79 are searched together, because a single one could fall in a gap between
  // strokes.
  bool ink_at_edge = false;
  for (int32_t y = rect.top; y < rect.bottom; ++y)
    for (int32_t x = rect.right - 6; x < rect.right; ++x) ink_at_edge |= p.pixel(x, y) == kInk;
  EXPECT_TRUE(ink_at_edge);
  EXPECT_TRUE(outsideUntouched(p, rect));
  // The line begins with a blank, so the first column stays clear.
  EXPECT_FALSE(inkRows(p, {20, 10, 21, 40}, kInk)[10]);
}

TEST(TextLayout, WhiteTextIsDrawnNearWhiteAndTheFontKeepsIt) {
  for (bool edged : {false, true}) {
    TPicture p = solidPicture(100, 40, kWhite);
    TFont f = font(12, kWhite);
    if (edged)
      bm_edgeTextDraw("LV : 3", {0, 0, 100, 40}, p, f, kBlack);
    else
      bm_textDraw("LV : 3", {0, 0, 100, 40}, p, f);
    // The call changes the caller's font. White stands for blank in the outline's scratch picture,
    // so ink needs another colour to be told from it.
    EXPECT_EQ(f.color, (TColor{250, 250, 250}));
    const auto rows = inkRows(p, {0, 0, 100, 40}, TColor{250, 250, 250});
    EXPECT_TRUE(anyIn(rows, 5, 22)) << edged;
  }
  TFont f = font(12, kWhite);
  TPicture p = solidPicture(10, 10, kGround);
  bm_textDraw("", {0, 0, 10, 10}, p, f);
  EXPECT_EQ(f.color, (TColor{250, 250, 250}));
  EXPECT_TRUE(outsideUntouched(p, {0, 0, 0, 0}));
}

// The outline: a white scratch pixel becomes the edge colour when its left or right
// neighbour, or the one up-left or down-right of it, is ink; never on the scratch's border.
TEST(EdgeText, NeighbourRule) {
  struct TCase {
    const char* what;
    std::vector<std::pair<int, int>> ink;
    TColor ink_colour;
    std::vector<std::pair<int, int>> edges;
  };
  // The scratch is 20 by 7, so its border is columns 0 and 19 and rows 0 and 6. Ink at (3, 3) is
  // the right neighbour of (2, 3), the left one of (4, 3), down-right of (2, 2) and up-left of (4,
  // 4). Ink at (1, 1) gets no edge at (0, 1) or (0, 0), which lie on the border.
  const TCase cases[] = {
      {"one ink pixel", {{3, 3}}, kInk, {{2, 3}, {4, 3}, {2, 2}, {4, 4}}},
      {"beside the border", {{1, 1}}, kInk, {{2, 1}, {2, 2}}},
      {"on the border", {{0, 3}}, kInk, {{1, 3}, {1, 4}}},
      {"on the right border", {{19, 3}}, kInk, {{18, 3}, {18, 2}}},
      {"neighbouring ink",
       {{8, 3}, {9, 3}, {16, 4}},
       kInk,
       {{7, 3}, {7, 2}, {9, 4}, {10, 3}, {8, 2}, {10, 4}, {15, 4}, {17, 4}, {15, 3}, {17, 5}}},
      {"ink sharing a channel with white", {{3, 3}}, TColor{255, 0, 0}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTextScratch scratch{solidPicture(20, 7, kWhite), std::vector<uint8_t>(140, 0)};
    for (auto [x, y] : c.ink) {
      scratch.picture.setPixel(x, y, c.ink_colour);
      scratch.ink[static_cast<size_t>(y * 20 + x)] = 1;
    }
    // The target has one pixel of ground around the rect, hence the shift by 1 in the expected
    // points. Comparing all bytes also shows that blank scratch pixels leave the ground alone.
    TPicture target = solidPicture(22, 9, kGround);
    edgeBlendDraw(scratch, target, {1, 1, 21, 8}, c.ink_colour, TColor{1, 1, 1});
    TPicture expected = solidPicture(22, 9, kGround);
    for (auto [x, y] : c.ink) expected.setPixel(x + 1, y + 1, c.ink_colour);
    for (auto [x, y] : c.edges) expected.setPixel(x + 1, y + 1, TColor{1, 1, 1});
    EXPECT_EQ(target.bytes(), expected.bytes());
  }
}

TEST(EdgeText, OutlinesTheStatusPanelText) {
  TPicture p = solidPicture(300, 60, kGround);
  TFont f = font(18, kWhite);
  bm_edgeTextDraw(sj("魔王の怒り : 12"), {0, 0, 300, 60}, p, f, kBlack);
  size_t ink = 0, edge = 0;
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 300; ++x) {
      // Ink is counted at 250 because drawing turns the white font into that colour.
      ink += p.pixel(x, y) == TColor{250, 250, 250};
      edge += p.pixel(x, y) == kBlack;
    }
  EXPECT_GT(ink, 50u);
  EXPECT_GT(edge, ink / 2);
}

TEST(TextChars, CharLenTellsTwoByteCharacters) {
  // Positions count bytes from 1: a is 1, the pair is 2 and 3, b is 4. Positions outside the text,
  // such as 0 and 9, give 1. The pair's second byte equals an ASCII backslash, so only the byte
  // before it tells them apart.
  const std::string text = "a" + sj("ソ") + "b";  // ソ is 0x83 0x5C
  EXPECT_EQ(bm_charLen(text, 1), 1);
  EXPECT_EQ(bm_charLen(text, 2), 2);
  EXPECT_EQ(bm_charLen(text, 4), 1);
  EXPECT_EQ(bm_charLen(text, 0), 1);
  EXPECT_EQ(bm_charLen(text, 9), 1);
}

TEST(Gauge, FillsFromTheRightByTheDivisorRule) {
  struct TCase {
    int32_t maximum, value, width;
    int32_t stored, fill_from;  // fill_from: first filled column from rect.left; -1: none
  };
  // The missing part of the value sets fill_from. For 30 and 10, 20 missing units at pitch 3 take
  // 60 columns and the rest of 7 makes 67, so 33 are filled. For 200 and 1, 199 / 2 is 99 in whole
  // numbers, which leaves one column filled.
  const TCase cases[] = {
      {100, 100, 100, 100, 0},                          // full
      {100, 0, 100, 0, -1},                             // empty
      {100, 150, 100, 100, 0},                          // clamped and stored back
      {100, -5, 100, 0, -1},        {0, 5, 100, 1, 0},  // a maximum of 0 counts as 1
      {50, 25, 100, 25, 50},                            // pitch 2
      {30, 10, 100, 10, 67},         // pitch 3, remainder 10: rest 10 - 100 / 30 = 7
      {1000, 500, 100, 500, 50},     // divisor 10
      {10000, 5000, 100, 5000, 50},  // divisor stops at 22: pitch 0, rest 50
      {200, 1, 100, 1, 99},          // divisor 2: h 100, (199 / 2) * 1
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maximum << " " << c.value);
    const TRect rect{10, 2, 10 + c.width, 8};
    TPicture p = solidPicture(c.width + 20, 10, kGround);
    // A copy that can be written, because the call stores the clamped value back: 150 becomes 100
    // and -5 becomes 0.
    int32_t value = c.value;
    bm_gaugeDraw(p, value, c.maximum, rect, {128, 128, 128}, {255, 0, 0});
    EXPECT_EQ(value, c.stored);
    for (int32_t x = rect.left; x < rect.right; ++x) {
      // The -1 needs its own test, since each column offset is greater than -1 and an empty gauge
      // would be expected full.
      const bool filled = c.fill_from >= 0 && x - rect.left >= c.fill_from;
      ASSERT_EQ(p.pixel(x, 5), (filled ? TColor{255, 0, 0} : TColor{128, 128, 128})) << x;
    }
    EXPECT_TRUE(outsideUntouched(p, rect));
  }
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
    const std::string text = sj("ロスカルの店\r売上 : 1234円") + c.what;
    std::vector<uint8_t> first;
    for (int round = 0; round < 3; ++round) {
      // Each round needs an untouched picture, or the paint of the round before would hide a
      // difference.
      TPicture p = solidPicture(240, 80, TColor{90, 120, 60});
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
  const TTextPaint runs = paintRuns(labels, 10, 3);
  // An assert, because the loop below runs to runs.size() and would read past the four expected
  // entries.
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
