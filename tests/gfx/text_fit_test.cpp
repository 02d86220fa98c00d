// Whether a text shows whole: on the same layout and glyphs that draw it.
#include "gfx/text_fit.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace {

TFont font(int32_t size) {
  TFont f;
  f.size = size;
  f.color = kWhite;
  return f;
}

}  // namespace

TEST(TextFit, ALineIsCutByTheRectsWidthHeightOrAGauge) {
  const TRect card{262, 260, 532, 486};
  struct TCase {
    const char* what;
    TTextBlock block;
    bool cut;
    size_t line;
  } cases[] = {
      {"fits", {sj("ＨＰ：12/20"), card, font(15), true, {}}, false, 0},
      {"too wide",
       {sj("あ\rあいうえおかきくけこさしすせそ"), {0, 0, 200, 100}, font(15), false, {}},
       true,
       1},
      // 15 points advance 20 pixels a line and a line is laid out while it starts above the
      // height less 15; a line laid out near the foot has its glyphs clipped there.
      {"left out", {sj("1\r2\r3\r4\r5\r6\r7\r8"), {0, 0, 200, 150}, font(15), false, {}}, true, 7},
      {"an empty line left out loses nothing",
       {sj("1\r\r\r\r\r\r\r\r"), {0, 0, 200, 150}, font(15), false, {}},
       false,
       0},
      {"clipped at the foot",
       {sj("1\r2\r3\r4\r5\r6\r7"), {0, 0, 200, 141}, font(15), false, {}},
       true,
       6},
      {"the figures under a gauge",
       {sj("名前\rＨＰ：9999/9999"), card, font(15), true, {{310, 290, 520, 300}}},
       true,
       1},
      {"a gauge right of the figures",
       {sj("名前\rＨＰ：9999/9999"), card, font(15), true, {{426, 290, 520, 300}}},
       false,
       0},
      {"a gauge between the lines' rows",
       {sj("名前\rＨＰ：9999/9999"), card, font(15), true, {{262, 200, 520, 210}}},
       false,
       0},
  };
  for (const TCase& c : cases) {
    const TTextCut cut = blockCut(c.block);
    EXPECT_EQ(cut.cut, c.cut) << c.what << ": " << cut.why;
    if (c.cut) {
      EXPECT_EQ(cut.line, c.line) << c.what;
    }
  }
}
