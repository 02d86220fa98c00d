// The line loop on the headless backend: where a scene starts and ends, text pages, clean-up.
#include <gtest/gtest.h>

#include "input/handlers.h"
#include "scene/adv_run.h"
#include "scene/adv_text.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

const char* kLabels = R"(@filename data
@startline
@hen $num0 =1
@endline
@LABEL Story1-1
@hen $num0 =2
@endline
@label trail 
@hen $num0 =3
@endline
@label runs
@hen $num0 =4
@label next
@hen $num1 =5
@Endline
@hen $num2 =6
@endline
)";

}  // namespace

TEST_F(SceneTest, LabelsAreFoundAsWholeLinesWithoutRegardToCase) {
  writeScene("t.adv", kLabels);
  struct TCase {
    const char* label;
    int32_t num0;
  } cases[] = {
      {"", 1},          // no label: "@startline"
      {"missing", 1},   // unknown label: "@startline"
      {"story1-1", 2},  // letter case does not matter
      {"trail", 1},     // the label line has a trailing blank, so it is not this label
      {"runs", 4},      // runs on into the next label; "@Endline" is not an end line
  };
  for (const TCase& c : cases) {
    vars = TAdvVars{};
    play("t.adv", c.label);
    EXPECT_EQ(vars.num[0], c.num0) << c.label;
  }
  EXPECT_EQ(vars.num[1], 5);
  EXPECT_EQ(vars.num[2], 6);
  EXPECT_TRUE(messages().empty());
}

TEST_F(SceneTest, EveryLineCostsFiftyMilliseconds) {
  writeScene("t.adv", "@filename data\n@startline\n\n\n\n@endline\n");
  play("t.adv", "");
  EXPECT_EQ(ended_ms - started_ms, 4u * 50u);  // @startline and the three blank lines
}

TEST_F(SceneTest, NameDefaultsAndStays) {
  writeScene("t.adv", "@filename data\n@startline\n@hen $string0 =$name\n@endline\n");
  play("t.adv", "");
  EXPECT_EQ(vars.player_name, sj("プレイヤー"));
  vars.player_name = sj("ノア");
  play("t.adv", "");
  EXPECT_EQ(vars.strings[0], sj("ノア"));
}

TEST_F(SceneTest, TextPageLinesAndClickWait) {
  writeScene("t.adv",
             "@filename data\n@startline\n@font ＭＳ Ｐゴシック,18,255,,\n"
             "//ＯＯＯ\n//ＯＯＯ\n@outstring\n@drawbmp\n@outstring\n@drawbmp\n@endline\n");
  play("t.adv", "", {clickWhenAsked(), clickWhenAsked()});
  EXPECT_EQ(waits_answered, 2);
  TFont font;
  font.face = sj("ＭＳ Ｐゴシック");
  font.size = 18;
  const int32_t l = advLetterHeight(font);
  // Rows that hold red ink: two bands, starting no earlier than L div 3 and L div 3 + L.
  std::vector<int32_t> inked;
  for (int32_t y = 0; y < back.height(); ++y)
    for (int32_t x = 0; x < 200; ++x)
      if (back.pixel(x, y) == TColor{255, 0, 0}) {
        inked.push_back(y);
        break;
      }
  ASSERT_FALSE(inked.empty());
  EXPECT_GE(inked.front(), l / 3);
  EXPECT_LT(inked.front(), l / 3 + l);
  EXPECT_GE(inked.back(), l / 3 + l);
  EXPECT_LT(inked.back(), l / 3 + 2 * l);
  EXPECT_TRUE(std::any_of(inked.begin(), inked.end(), [&](int32_t y) { return y >= l / 3 + l; }));
}

TEST_F(SceneTest, CleanUpRestoresHandlersSizeAndPlainFont) {
  bool own_handler_ran = false;
  setHandlers({[&](TMouseButton, int32_t, int32_t) { own_handler_ran = true; }, {}});
  writeScene("t.adv",
             "@filename data\n@startline\n@font ＭＳ 明朝,20,16777215,1,1\n@endline\n");
  play("t.adv", "");
  EXPECT_EQ(back.font.face, sj("ＭＳ 明朝"));
  EXPECT_EQ(back.font.size, 20);
  EXPECT_EQ(back.font.color, (TColor{254, 255, 255}));  // pure white is the text key
  EXPECT_FALSE(back.font.bold);
  EXPECT_EQ(back.width(), 792);
  EXPECT_FALSE(advSceneRunning());
  currentHandlers().up(TMouseButton::Left, 0, 0);
  EXPECT_TRUE(own_handler_ran);
}

TEST_F(SceneTest, StartsFromTheScreenBeforeTheScene) {
  back.fill({0, 0, 792, 616}, {10, 20, 30});
  writeScene("t.adv", "@filename data\n@startline\n@setbackbmp\n@endline\n");
  play("t.adv", "");
  EXPECT_EQ(base.pixel(5, 5), (TColor{10, 20, 30}));
  EXPECT_EQ(back.pixel(5, 5), (TColor{10, 20, 30}));
  writeScene("t.adv", "@filename data\n@startline\n@endline\n");
  play("t.adv", "");
  EXPECT_EQ(back.pixel(5, 5), kBlack);  // a scene starts on black
}
