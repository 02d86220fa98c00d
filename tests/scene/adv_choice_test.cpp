// Choices, typed pages and the scroll: what a click means in each wait.
#include <gtest/gtest.h>

#include "scene/adv_run.h"
#include "scene/adv_text.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

const char* kChoice = R"(@filename data
@startline
@font ＭＳ Ｐゴシック,18,0,,
@dialog RGB,255,255,255,rect(100,200,500,400),100
//一つ目
//二つ目
//三つ目
@select q,3
@hen $num0 =9
@endline
@slabel sel_q1
@hen $num0 =1
@endline
@slabel sel_q2
@hen $num0 =2
@endline
@slabel sel_q3
@hen $num0 =3
@endline
)";

int32_t rowPitch() {
  TFont f;
  f.face = sj("ＭＳ Ｐゴシック");
  f.size = 18;
  return advLetterHeight(f);
}

}  // namespace

TEST_F(SceneTest, ChoiceRowsAnswerClicksInsideThemOnly) {
  writeScene("t.adv", kChoice);
  const int32_t l = rowPitch();
  const int32_t row2_y = 200 + l + l / 3 + 1 + l / 2;  // the middle of the second row
  struct TCase {
    std::vector<TSceneAction> clicks;
    int32_t num0;
  } cases[] = {
      {{clickWhenAsked(300, row2_y)}, 2},
      {{clickWhenAsked(300, 200 + l / 3 + 2)}, 1},
      // Outside every row (left of the row, above it, at 0,0): the wait goes on.
      {{clickWhenAsked(101, row2_y), clickWhenAsked(300, 201), clickWhenAsked(0, 0),
        clickWhenAsked(300, 200 + 2 * l + l / 3 + 2)},
       3},
  };
  for (const TCase& c : cases) {
    vars = TAdvVars{};
    play("t.adv", "", c.clicks);
    EXPECT_EQ(vars.num[0], c.num0);
    EXPECT_EQ(actions_left, 0u);
  }
}

TEST_F(SceneTest, HoveredRowIsShownInverted) {
  writeScene("t.adv", kChoice);
  const int32_t l = rowPitch();
  const int32_t y = 200 + l + l / 3 + 2;
  play("t.adv", "", {{TSceneAction::Kind::Move, 120, y, -1}, clickWhenAsked(120, y)});
  EXPECT_EQ(vars.num[0], 2);
  EXPECT_EQ(back.pixel(104, y), kBlack);               // the white box inverted in the row
  EXPECT_EQ(back.pixel(104, 200 + l / 3 + 2), kWhite);  // the first row is not
}

TEST_F(SceneTest, ClickCompletesTypingAndASecondGoesOn) {
  // 20 characters at 100 ms each would take 2 s; a click at 300 ms shows them all at once.
  writeScene("t.adv",
             "@filename data\n@startline\n@font ＭＳ Ｐゴシック,18,255,,\n"
             "//あいうえおかきくけこさしすせそたちつてと\n@orderstring 100\n@endline\n");
  play("t.adv", "", {clickAt(300), clickWhenAsked()});
  EXPECT_EQ(waits_answered, 1);  // only the click after the page counts as an answer
  EXPECT_LT(ended_ms - started_ms, 1000u);
  int32_t rightmost = 0;
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 792; ++x)
      if (back.pixel(x, y) == TColor{255, 0, 0}) rightmost = std::max(rightmost, x);
  EXPECT_GT(rightmost, 300);  // the last characters are drawn, not only the first three

  // Without a click the page types out in full before the click wait.
  play("t.adv", "", {clickWhenAsked()});
  EXPECT_GE(ended_ms - started_ms, 2000u);
}

TEST_F(SceneTest, ScrollRunsOutAndClicksToggleItsSpeed) {
  const std::string scene =
      "@filename data\n@startline\n@font ＭＳ Ｐゴシック,18,255,,\n"
      "@dialog RGB,0,0,0,rect(0,0,400,100),100\n//一\n//二\n@strslide\n@endline\n";
  writeScene("t.adv", scene);
  play("t.adv", "");
  const uint64_t normal = ended_ms - started_ms;
  play("t.adv", "", {clickAt(500)});  // once the scroll is under way
  const uint64_t fast = ended_ms - started_ms;
  EXPECT_LT(fast * 3, normal);  // 1 ms a step, which the 10 ms wait steps round up
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 400; x += 3) ASSERT_EQ(back.pixel(x, y), kBlack);  // scrolled out
}
