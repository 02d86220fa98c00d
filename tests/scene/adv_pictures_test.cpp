// Slots with opacity and key, colour shifts, moves, the message box, transitions.
#include <gtest/gtest.h>

#include "scene/adv_run.h"
#include "scene_harness.h"
#include "text/cp932.h"

namespace {

// Picture 0: a 20 x 20 red square with a white centre; picture 1: solid blue.
class ScenePictures : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    TPicture sprite = solid(20, 20, {200, 0, 0});
    sprite.fill({5, 5, 15, 15}, kWhite);
    writePicturePack("p.dat", {sprite, solid(8, 8, {0, 0, 200})});
  }
  void run(const std::string& body, std::vector<TSceneAction> actions = {}) {
    writeScene("t.adv", "@filename data\n@startline\n" + body + "\n@endline\n");
    play("t.adv", "", std::move(actions));
  }
};

}  // namespace

TEST_F(ScenePictures, KeyAndOpacityOfABitmap) {
  struct TCase {
    const char* line;
    TColor edge, centre;
  } cases[] = {
      {"@bitmap p.dat,0,rect(100,100,120,120),100,0,0", {200, 0, 0}, {0, 100, 0}},   // key 0: white is see-through
      {"@bitmap p.dat,0,rect(100,100,120,120),100,1,0", {200, 0, 0}, kWhite},        // key 1: white shows
      {"@bitmap p.dat,0,rect(100,100,120,120),50,1,2", {100, 50, 0}, {128, 178, 128}},  // half and half
  };
  for (const TCase& c : cases) {
    run(std::string("@fillcolor 25600\n") + c.line);
    EXPECT_EQ(back.pixel(101, 101), c.edge) << c.line;
    EXPECT_EQ(back.pixel(110, 110), c.centre) << c.line;
    EXPECT_EQ(back.pixel(99, 99), (TColor{0, 100, 0})) << c.line;
  }
}

TEST_F(ScenePictures, MovingShiftingAndMirroringASlot) {
  // Stretched to 40 x 40, moved with the rect kept (-1) at another opacity, brightened.
  run("@bitmap p.dat,0,rect(0,0,40,40),100,1,1\n"
      "@fillcolor 0\n@bmpchange rect(-1,0,0,0),100,1,1\n"
      "@bmp_cr 1,40,40,40,0\n"
      "@bitmap p.dat,1,rect(200,0,208,8),100,1,2\n@bmp_cr 2,0,0,100,1\n"
      "@bmpchange rect(300,300,340,340),100,0,1");
  EXPECT_EQ(back.pixel(1, 1), (TColor{240, 40, 40}));  // redrawn in place, then shifted
  EXPECT_EQ(back.pixel(20, 20), kWhite);  // key field 1: the white centre is drawn, and stays white
  EXPECT_EQ(back.pixel(201, 1), (TColor{0, 0, 100}));   // subtracted
  EXPECT_EQ(back.pixel(301, 301), (TColor{240, 40, 40}));
  EXPECT_EQ(back.pixel(320, 320), kBlack);  // key 0: the white centre lets black through
}

TEST_F(ScenePictures, DialogBoxIsTheCleanPageBackground) {
  // The box is blended over what lies beneath and kept: a later page restores exactly that.
  run("@fillcolor 255\n@dialog RGB,0,0,255,rect(10,10,110,60),50\n"
      "@fillcolor 65280\n@outstring\n");
  EXPECT_EQ(back.pixel(20, 20), (TColor{128, 0, 128}));
  EXPECT_EQ(back.pixel(200, 200), (TColor{0, 255, 0}));
  run("@fillcolor 0\n@dialog,p.dat,1,rect(0,0,16,16),100\n@fillcolor 255\n@outstring");
  EXPECT_EQ(back.pixel(3, 3), (TColor{0, 0, 200}));  // stretched picture box
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScenePictures, TransitionsEndOnBasePicture) {
  for (const char* change : {"@scenechange1 2,500", "@scenechange2 16777215,5"}) {
    base.font = TFont{};
    run(std::string("@font ＭＳ 明朝,22,255,,\n@fillcolor 255\n@getbackbmp\n@fillcolor 65280\n@drawbmp\n") +
            change,
        {clickWhenAsked()});
    EXPECT_EQ(back.font.size, 22) << change;  // the scene's font stays through the change
    EXPECT_EQ(back.pixel(10, 10), (TColor{255, 0, 0})) << change;
    EXPECT_EQ(back.pixel(700, 600), (TColor{255, 0, 0})) << change;
    ASSERT_GT(hp->frameWidth(), 0);
    const auto& frame = hp->lastFrame();
    EXPECT_EQ(frame[0], 255) << change;
    EXPECT_EQ(frame[1], 0) << change;
  }
}

TEST_F(ScenePictures, BandWipeClampsBandsAndDelay) {
  // Band count 2 gives 4 bands and a 500 ms delay 100 ms a step: 80 steps, 8 s.
  run("@fillcolor 255\n@getbackbmp\n@scenechange1 2,500");
  EXPECT_GE(ended_ms - started_ms, 80u * 100u);
  EXPECT_LT(ended_ms - started_ms, 80u * 100u + 1000u);
}

TEST_F(ScenePictures, ShowFadesInAndFlashLeavesThePicture) {
  run("@fillcolor 0\n@bitmap p.dat,1,rect(0,0,8,8),100,1,0\n@fillcolor 0\n@bmpshow1 0,10\n"
      "@bmpflash1 10,16777215,1");
  EXPECT_EQ(back.pixel(2, 2), (TColor{0, 0, 200}));
  EXPECT_EQ(back.pixel(20, 20), kBlack);
  EXPECT_TRUE(messages().empty());
}
