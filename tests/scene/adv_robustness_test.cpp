// Broken scripts and random input: every scene ends, cleans up, and touches nothing outside
// its pictures (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <random>

#include "input/handlers.h"
#include "input/waits.h"
#include "platform/files.h"
#include "scene/adv_codec.h"
#include "scene/adv_run.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

// Puts the same test pictures behind each pack name listed in SetUp and sets a mouse handler of
// its own before the scenes run. A scene replaces that handler while it plays, so the click count
// in expectClean shows whether it was put back.
class SceneRobustness : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    TPicture sprite = solid(30, 20, {90, 10, 200});
    sprite.fill({3, 3, 9, 9}, kWhite);
    // Fifty equal pictures, so the indexes 0 to 49 exist in each pack, the two sound packs
    // included.
    std::vector<TPicture> pictures(50, sprite);
    for (const char* pack : {"p.dat", "pic1.dat", "pic2.dat", "pic3.dat", "pic_party.dat",
                             "pic_ip.dat", "pic_mons.dat", "sound1.dat", "sound2.dat"})
      writePicturePack(pack, pictures);
    // Must come after SceneTest::SetUp, which installs an empty pair and would wipe this one.
    setHandlers({[this](TMouseButton, int32_t, int32_t) { ++own_clicks; }, {}});
  }

  // Twelve actions are a limit as well as input: once they are used up, play answers the next wait
  // by closing the window, so a script that waits in a loop still ends.
  std::vector<TSceneAction> randomInput(std::mt19937& rng) {
    // Both ends are included, so points lie up to 20 pixels outside the 792 x 616 picture on each
    // side.
    std::uniform_int_distribution<int32_t> x(-20, 812), y(-20, 636), kind(0, 3), when(0, 3000);
    std::vector<TSceneAction> actions;
    for (int i = 0; i < 12; ++i) {
      switch (kind(rng)) {
        case 0:
          // The negative time holds the move back until the scene waits for the player.
          actions.push_back({TSceneAction::Kind::Move, x(rng), y(rng), -1});
          break;
        case 1:
          actions.push_back(clickAt(when(rng), x(rng), y(rng)));
          break;
        default:
          // Kinds 2 and 3 both land here, so about half the actions are clicks that answer a wait.
          actions.push_back(clickWhenAsked(x(rng), y(rng)));
          break;
      }
    }
    return actions;
  }

  // Checks what a scene must leave behind: no scene running, both pictures at full size and, if
  // the window is still open, the test's own handlers.
  void expectClean(const std::string& what) {
    EXPECT_FALSE(advSceneRunning()) << what;
    EXPECT_EQ(back.width(), 792) << what;
    EXPECT_EQ(base.height(), 616) << what;
    if (!running) {
      // A closed window keeps the scene's handlers (nothing calls them any more); open it
      // again for the next round.
      running = true;
      setHandlers({[this](TMouseButton, int32_t, int32_t) { ++own_clicks; }, {}});
      return;
    }
    // Clicks made outside a scene's handlers may already have been counted, so the count restarts
    // before the one direct call.
    own_clicks = 0;
    currentHandlers().up(TMouseButton::Left, 0, 0);
    EXPECT_EQ(own_clicks, 1) << what;
  }

  // The prefix test minds letter case, unlike the scene's own lookup: a line starting with "@LABEL
  // " would not be listed here.
  std::vector<std::string> fixtureLabels(const std::string& name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(readWholeFile(std::string(VELMOR_TEST_FIXTURES "/") + name, bytes));
    std::vector<std::string> labels;
    for (const std::string& line : advSplitLines(std::string(bytes.begin(), bytes.end())))
      if (line.rfind("@label ", 0) == 0) labels.push_back(line.substr(7));
    return labels;
  }

  void writeFixture(const std::string& name, const std::string& as) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(std::string(VELMOR_TEST_FIXTURES "/") + name, bytes));
    writeScene(as, std::string(bytes.begin(), bytes.end()));
  }

  int own_clicks = 0;
};

}  // namespace

TEST_F(SceneRobustness, BrokenScenesEndCleanlyWhateverTheInput) {
  writeFixture("broken_scenes.txt", "t.adv");
  // A fixed seed makes a failure repeatable. The generator runs on from label to label, so adding
  // or moving a label changes the input of those after it.
  std::mt19937 rng(20261218);
  const std::vector<std::string> labels = fixtureLabels("broken_scenes.txt");
  // Without this, a fixture that yields no labels would pass with the loop never entered.
  ASSERT_GT(labels.size(), 50u);
  for (const std::string& label : labels) {
    hp->clearMessages();
    // Messages are not checked here, since a broken script may well report something; the clean
    // end is what counts.
    play("t.adv", label, randomInput(rng));
    expectClean(label);
  }
}

TEST_F(SceneRobustness, HeaderThatClimbsOutIsRefused) {
  writeFixture("escaping_header.txt", "t.adv");
  play("t.adv", "");
  const std::vector<std::string> m = messages();
  ASSERT_EQ(m.size(), 1u);  // the picture: the scene ends there
  EXPECT_NE(m[0].find("は存在しません。"), std::string::npos);
  expectClean("escaping header");
}

TEST_F(SceneRobustness, GarbageFileIsNoSceneFile) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(VELMOR_TEST_FIXTURES "/garbage.adv", bytes));
  // Written as raw bytes, because writeScene would compile them into a proper scene file first.
  ASSERT_TRUE(writeFileAtomic(folder + "/data/g.adv", bytes));
  play("g.adv", "x");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "このファイルはＡＤＶファイルではありません。");
  expectClean("garbage");
}

TEST_F(SceneRobustness, GameScenesSurviveRandomInput) {
  std::mt19937 rng(7);
  for (const char* name : {"base", "strenge", "walk"}) {
    std::vector<uint8_t> source;
    ASSERT_TRUE(readWholeFile(
        std::string(VELMOR_TEST_FIXTURES "/../../../content/scenes/") + name + ".txt", source));
    writeScene(std::string(name) + ".adv", std::string(source.begin(), source.end()));
  }
  for (const auto& [file, label] :
       std::vector<std::pair<std::string, std::string>>{{"base.adv", "プロローグ"},
                                                        {"base.adv", "エンディング1"},
                                                        {"strenge.adv", "ゲスト3"},
                                                        {"strenge.adv", "魔物LVアップ"},
                                                        {"walk.adv", "散歩メイン"}}) {
    for (int round = 0; round < 3; ++round) {
      hp->clearMessages();
      // Gives each round another starting value. The other variables carry over from the scenes
      // played before.
      vars.num[0] = round;
      play(file, sj(label), randomInput(rng));
      expectClean(label);
      EXPECT_EQ(messages(), std::vector<std::string>{}) << label;
    }
  }
}
