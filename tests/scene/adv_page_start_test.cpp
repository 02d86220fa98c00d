// A page typed out and a page shown at once begin their lines at the same place in the box, so
// that the text does not jump sideways when a voice starts typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts.h"
#include "scene/adv_page_fit.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

constexpr TColor kInk{255, 0, 0};
constexpr TRect kBox{36, 452, 756, 600};

// The ink of the box's first line of text, as (column, row below the line's top ink) pairs.
struct TFirstLine {
  int32_t left = -1;
  std::vector<std::pair<int32_t, int32_t>> ink;
};

TFirstLine firstLineOf(const TPicture& p) {
  TFirstLine out;
  int32_t top = -1;
  for (int32_t y = kBox.top; y < kBox.bottom && top < 0; ++y)
    for (int32_t x = kBox.left; x < kBox.right; ++x)
      if (p.pixel(x, y) == kInk) top = y;
  if (top < 0) return out;
  // A line is a run of rows with ink; the next line begins after a row without any.
  for (int32_t y = top; y < kBox.bottom; ++y) {
    bool any = false;
    for (int32_t x = kBox.left; x < kBox.right; ++x)
      if (p.pixel(x, y) == kInk) {
        any = true;
        out.ink.emplace_back(x, y - top);
        out.left = out.left < 0 ? x : std::min(out.left, x);
      }
    if (!any) break;
  }
  return out;
}

TEST_F(SceneTest, TypedAndPlainPagesBeginTheirLinesAtTheSamePlace) {
  struct TCase {
    const char* font;
    const char* first_line;
  };
  const TCase cases[] = {
      {"ＭＳ Ｐゴシック,18,255,,", "＞ロスカル"},
      {"ＭＳ Ｐ明朝,20,255,1,", "＞魔王"},
      {"ＭＳ Ｐ明朝,20,255,,", "1人の国々と、"},  // a narrow first character
  };
  for (const TCase& c : cases) {
    std::vector<TFirstLine> pages;
    for (const char* show : {"@outstring\n@drawbmp", "@orderstring 1"}) {
      writeScene("t.adv", std::string("@filename data\n@startline\n@font ") + c.font +
                              "\n@dialog RGB,0,0,0,rect(36,452,756,600),100\n//" + c.first_line +
                              "\n//フフフ、殊勝なことだ。励め。\n" + show + "\n@endline\n");
      play("t.adv", "", {clickWhenAsked(), clickWhenAsked()});
      pages.push_back(firstLineOf(back));
    }
    SCOPED_TRACE(std::string(c.font) + " " + c.first_line);
    ASSERT_GT(pages[0].left, kBox.left - 1) << "the plain page shows nothing";
    EXPECT_EQ(pages[1].left, pages[0].left);
    // The same glyphs in the same columns: only the line's height in the box may differ.
    EXPECT_EQ(pages[1].ink, pages[0].ink);
  }
}

// The page check measures a typed page where it is drawn: a box just as wide as the line's ink
// holds it typed as it holds it shown at once, and one pixel less cuts it in both.
TEST(AdvPageCut, ATypedLineFitsWhereAPlainOneFits) {
  TFont font;
  font.face = sj("ＭＳ Ｐ明朝");
  font.size = 20;
  const std::string line = sj("フフフ、殊勝なことだ。励め。");
  TTextMask mask;
  ASSERT_TRUE(renderTextMask(toUtf8(font.face), font.size, false, toUtf8(line), mask));
  int32_t reach = 0;  // one past the rightmost ink column
  for (int32_t y = 0; y < mask.height; ++y)
    for (int32_t x = 0; x < mask.width; ++x)
      if (mask.ink[static_cast<size_t>(y * mask.width + x)] != 0) reach = std::max(reach, x + 1);
  for (const TAdvPageKind kind : {TAdvPageKind::Window, TAdvPageKind::Typed}) {
    EXPECT_FALSE(advPageCut(kind, line, {0, 0, reach, 100}, font).cut);
    EXPECT_TRUE(advPageCut(kind, line, {0, 0, reach - 1, 100}, font).cut);
  }
}

}  // namespace
