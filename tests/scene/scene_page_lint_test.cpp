// The page check: every page a scene can draw, reached through its jumps and choices, is
// measured with the game's fonts against the text window in force.
#include "scene/scene_page_lint.h"

#include <gtest/gtest.h>

#include "scene/adv_codec.h"
#include "text/cp932.h"

namespace {

std::vector<std::string> pageErrors(const std::string& script_utf8) {
  std::vector<std::string> errors;
  lintScenePages("t.adv", advSplitLines(sj("@filename data\n@startline\n@endline\n" + script_utf8)),
                 errors);
  return errors;
}

// The game's own message box: 720 x 148 at 18 points holds five lines whole; the sixth is
// laid out but its lower part falls below the box.
const std::string kMessageBox =
    "@dialog RGB,0,0,0,rect(36,452,756,600),0\n@font ＭＳ Ｐゴシック,18,16777215,,\n";

}  // namespace

// The numbers in the cases depend on two sizes at 18 points. The message box holds five lines
// shown at once but six typed, so the typed case needs seven to fail. The box of 300 x 60 loses
// its third line, and the last case passes with three only because no label leads to them.
TEST(ScenePageLint, FindsThePagesThatDoNotShowWhole) {
  struct TCase {
    const char* what;
    std::string script;
    const char* error;  // "" when the script passes
  } cases[] = {
      {"five lines fit the message box",
       "@label a\n" + kMessageBox + "//1\n//2\n//3\n//4\n//5\n@outstring\n@endline", ""},
      {"a sixth line is cut at its foot",
       "@label a\n" + kMessageBox + "//1\n//2\n//3\n//4\n//5\n//6\n@outstring\n@endline",
       "t.adv:12: the page does not show whole in its text window (720 x 148"},
      {"an empty line past the end loses nothing",
       "@label a\n" + kMessageBox + "//1\n//2\n//3\n//4\n//5\n//\n//\n@outstring\n@endline", ""},
      {"a line wider than the box",
       "@label a\n" + kMessageBox +
           "//あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきくけこ\n@"
           "outstring\n@endline",
       "pixels wide; the box is 720"},
      {"a typed page has its own line layout",
       "@label a\n" + kMessageBox + "//1\n//2\n//3\n//4\n//5\n//6\n//7\n@orderstring 10\n@endline",
       "t.adv:13: the page does not show whole in its text window (720 x 148, ＭＳ Ｐゴシック 18): "
       "the box shows 6 lines"},
      {"a scroll has no last line, only a width",
       "@label a\n" + kMessageBox + "//1\n//2\n//3\n//4\n//5\n//6\n//7\n@strslide\n@endline", ""},
      {"variables count at their widest",
       "@label a\n@dialog RGB,0,0,0,rect(0,0,200,100),0\n@font ＭＳ Ｐゴシック,18,0,,\n//＄$name\n"
       "@outstring\n@endline",
       "t.adv:7:"},
      {"a page after a choice keeps the choice's small box",
       "@label a\n" + kMessageBox +
           "@dialog RGB,0,0,0,rect(0,0,300,60),0\n//はい\n//いいえ\n@select q,2\n@slabel "
           "sel_q1\n//一\n//二\n//三\n@outstring\n@endline\n@slabel sel_q2\n@endline",
       "t.adv:14:"},
      {"a jump carries the page collected before it",
       "@label a\n@dialog RGB,0,0,0,rect(0,0,300,60),0\n@font ＭＳ Ｐゴシック,18,0,,\n//一\n//"
       "二\n@goto b\n@endline\n@label b\n//三\n@outstring\n@endline",
       "t.adv:12:"},
      {"text that no scene reaches is never drawn",
       "@dialog RGB,0,0,0,rect(0,0,300,60),0\n//一\n//二\n//三\n@outstring\n@endline", ""},
  };
  for (const TCase& c : cases) {
    const std::vector<std::string> errors = pageErrors(c.script);
    // An empty expected text means that the script must give no error at all, so the search below,
    // which would find an empty text in any message, is skipped.
    if (std::string(c.error).empty()) {
      EXPECT_EQ(errors, std::vector<std::string>{}) << c.what;
      continue;
    }
    // This does not stop the test, so the remaining cases still run; the size is therefore checked
    // again before errors[0] is read.
    EXPECT_EQ(errors.size(), 1u) << c.what;
    if (errors.size() == 1) {
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
    }
  }
}

// The script has no way out, since @goto leads back above the text. If the check followed jumps
// without noticing where it had already been, this test would hang instead of failing.
TEST(ScenePageLint, ALoopingSceneEnds) {
  EXPECT_EQ(pageErrors("@label a\n@slabel top\n//一\n@outstring\n@goto top\n"),
            std::vector<std::string>{});
}
