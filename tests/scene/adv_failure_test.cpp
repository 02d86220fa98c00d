// What a scene shows when something is wrong, and that it always ends cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "input/handlers.h"
#include "input/waits.h"
#include "platform/files.h"
#include "scene/adv_codec.h"
#include "scene/adv_run.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

class SceneFailures : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    writePicturePack("p.dat", {solid(4, 4, {1, 2, 3})});
    // These handlers are in place before the scene starts, so a click that is counted here after
    // it ends proves they were put back.
    setHandlers({[this](TMouseButton, int32_t, int32_t) { ++own_clicks; }, {}});
  }
  void run(const std::string& body, std::vector<TSceneAction> actions = {}) {
    hp->clearMessages();
    writeScene("t.adv", "@filename data\n@startline\n" + body + "\n@hen $num9 =1\n@endline\n");
    vars = TAdvVars{};
    play("t.adv", "", std::move(actions));
  }
  // The scene ended before its last line and put everything back.
  void expectEndedEarly(const std::string& what) {
    EXPECT_EQ(vars.num[9], 0) << what;
    EXPECT_FALSE(advSceneRunning()) << what;
    EXPECT_EQ(back.width(), 792) << what;
    currentHandlers().up(TMouseButton::Left, 0, 0);
    EXPECT_EQ(own_clicks, 1) << what;
    // Set back to 0 because the tests call this once per row and expect exactly one click each
    // time.
    own_clicks = 0;
  }
  int own_clicks = 0;
};

}  // namespace

TEST_F(SceneFailures, CommandFailuresShowTheirMessageAndEndTheScene) {
  const std::string missing_pack = folder + "\\data\\none.dat" + "は存在しません。";
  struct TCase {
    std::string body;
    std::string message;
  } cases[] = {
      {"@bmp_cr 0,1,1,1,0", "セットされていないＢＭＰです。"},
      {"@bmpshow1 0", "ADVbmpshow1\r\n命令文のパロメータに誤りがあります。"},
      {"@bmpshow1 0,1,2", "ADVbmpshow1\r\n命令文のパロメータに誤りがあります。"},
      {"@bmpshow1 1,10",
       "ADVbmpshow1\r\nBMPがセットされていないオブジェクトを処理しようとしています。"},
      {"@bitmap none.dat,0,rect(0,0,4,4),100,1,0", missing_pack},
      {"@dialog,p.dat,3,rect(0,0,4,4),100", "ファイル数より引数の数が多いです。:3"},
      // Names outside the game folder are refused like missing files, and never read.
      {"@bitmap ..\\..\\p.dat,0,rect(0,0,4,4),100,1,0",
       folder + "\\data\\..\\..\\p.dat" + "は存在しません。"},
      {"@dialog,/etc/passwd,0,rect(0,0,4,4),100",
       folder + "\\data\\/etc/passwd" + "は存在しません。"},
  };
  for (const TCase& c : cases) {
    run(c.body);
    ASSERT_EQ(messages().size(), 1u) << c.body;
    EXPECT_EQ(messages()[0], c.message) << c.body;
    expectEndedEarly(c.body);
  }
}

TEST_F(SceneFailures, SlotsThatAreNotSetAreLeftAlone) {
  // No @bitmap has run, so no slot is set. These three commands pass over that without a message
  // and the scene reaches its last line, while @bmp_cr on an unset slot ends it.
  run("@bmpchange rect(0,0,4,4),50,0,3\n@bmpturn 4,1\n@bmpflash1 4,255,0");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(vars.num[9], 1);
}

// Several rows sit just beyond a limit: opacity 101 where 100 is the highest, a font size of 0
// where 1 is the lowest, 7 choice rows where 6 are allowed.
TEST_F(SceneFailures, ScriptErrorsNameFileLineAndReason) {
  struct TCase {
    const char* line;
    const char* reason;
  } cases[] = {
      {"@wait soon", "整数ではありません"},
      {"@fillcolor", "整数ではありません"},
      {"@bitmap p.dat,0,rect(0,0,4,4),100", "項目が足りません"},
      {"@bitmap p.dat,0,rect(0,0,4,4),100,1,5", "スロットの番号が範囲外です"},
      {"@bmp_cr -2,1,1,1,0", "スロットの番号が範囲外です"},
      {"@bitmap p.dat,0,rect(0,0,4,4),101,1,0", "不透明度は0～100です"},
      {"@bitmap p.dat,0,rect(-1,-1,-1,-1),100,1,0", "矩形が画面の範囲外です"},
      {"@dialog RGB,0,0,0,rect(0,0,100000,100000),100", "矩形が画面の範囲外です"},
      {"@hen $num0 =1,div,0", "0で割ろうとしています"},
      {"@hen $num0 =1,mod,0", "0で割ろうとしています"},
      {"@hen $num10 =1", "変数の番号は0～9の1桁です"},
      {"//$string", "変数の番号は0～9の1桁です"},
      {"@random =0", "@randomの数は1以上にしてください"},
      {"@font ＭＳ 明朝,18,0,", "項目が足りません"},
      {"@font ＭＳ 明朝,0,0,,", "文字の大きさは1～200です"},
      {"@select q,7", "@selectの行数は1～6です"},
      {"@bmpflash1 0,255,1", "@bmpflash1の段数は1～255です"},
      {"@if 1,<,2", "項目が足りません"},
  };
  for (const TCase& c : cases) {
    run(c.line);
    ASSERT_EQ(messages().size(), 1u) << c.line;
    const std::string m = messages()[0];
    EXPECT_NE(m.find(toUtf8(gamePathOf("t.adv"))), std::string::npos) << m;
    EXPECT_NE(m.find(std::string("3行目：") + c.line), std::string::npos) << m;
    EXPECT_NE(m.find(c.reason), std::string::npos) << m;
    expectEndedEarly(c.line);
  }
}

TEST_F(SceneFailures, RunningPastTheLastLineIsAScriptError) {
  // Written without run, which would add the @endline that has to be absent here. The command
  // before the end still takes effect, so $num0 is 1.
  writeScene("t.adv", "@filename data\n@startline\n@hen $num0 =1");
  play("t.adv", "");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("最後の行を越えました"), std::string::npos);
  EXPECT_EQ(vars.num[0], 1);
  expectEndedEarly("past the end");
}

TEST_F(SceneFailures, AnErrorEscapingTheLoopStillPutsEverythingBack) {
  writeScene("t.adv", "@filename data\n@startline\n@wait 1000\n@hen $num9 =1\n@endline\n");
  // The wait makes the scene sleep and the hook throws from inside that sleep. The exception must
  // reach the caller, and the scene must still restore the screen and the handlers on the way out.
  hp->setSleepHook([](uint32_t) { throw std::runtime_error("out of memory"); });
  EXPECT_THROW(ADVrun(back, base, vars, "", gamePathOf("t.adv")), std::runtime_error);
  // Cleared at once, since any later sleep would throw again.
  hp->setSleepHook({});
  expectEndedEarly("escaping error");
}

TEST_F(SceneFailures, FilesThatAreNoSceneFiles) {
  play("none.adv", "");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "ＡＤＶファイルが存在しません。\r\n" + toUtf8(gamePathOf("none.adv")));
  hp->clearMessages();
  writeScene("t.adv", "@filename data\n@label x\n@endline\n");
  // The label x exists in the file, but without @startline that is not enough and the file is
  // refused.
  play("t.adv", "x");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "このファイルはＡＤＶファイルではありません。");
  expectEndedEarly("no @startline");
}

TEST_F(SceneFailures, ClosingTheWindowEndsTheSceneQuietly) {
  for (const char* wait : {"@drawbmp", "@wait 5000", "//x\n@orderstring 500", "//a\n@select q,1",
                           "@fillcolor 0\n@getbackbmp\n@scenechange1 4,100", "//a\n@strslide"}) {
    run(wait, {closeAt(400)});
    EXPECT_TRUE(messages().empty()) << wait;
    EXPECT_EQ(vars.num[9], 0) << wait;
    EXPECT_FALSE(advSceneRunning()) << wait;
    // The close comes at 400 ms and must cut the wait short: @wait 5000 alone would run far past
    // this limit.
    EXPECT_LT(ended_ms - started_ms, 1000u) << wait;
    // Closing the window clears running, so it is set again or the next round would begin with the
    // game already stopped.
    running = true;
  }
}
