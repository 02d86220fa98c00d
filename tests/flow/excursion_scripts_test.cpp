// The excursions played by the runner from a new game: the ruin list, a hunt in the first
// ruin, a capture, the mentor's services, a walk and a save, with the placeholder battle.
#include <gtest/gtest.h>

#include "flow/main_states.h"
#include "flow/runner_fixture.h"
#include "gfx/picture.h"

namespace {

using ExcursionScriptsTest = RunFolderTest;

bool has(const std::string& json, const std::string& utf8) {
  return json.find(utf8) != std::string::npos;
}
int64_t state(const std::string& json) { return jsonNumber(json, "", "main_state"); }
int64_t heroField(const std::string& json, const std::string& key) {
  return jsonNumber(json, "hero", key);
}

TEST_F(ExcursionScriptsTest, OutOfTownFromANewGame) {
  std::string out;
  ASSERT_EQ(runScript("excursions.txt", &out), 0) << out;

  const std::string ruins = text("ruin_list.json");
  EXPECT_EQ(state(ruins), static_cast<int>(TMainState::kRuinChosen));
  EXPECT_EQ(jsonNumber(ruins, "input", "mode"), 4);
  EXPECT_TRUE(has(ruins, "\"label\":\"苔の祠\"") && has(ruins, "\"label\":\"戻る\""));
  EXPECT_FALSE(has(ruins, "\"label\":\"蜘蛛の古井戸\"")) << "the second ruin opens at stage 4";

  const std::string hunt = text("hunt_escaped.json");
  EXPECT_TRUE(has(hunt, "\"text\":\"今回は収穫ゼロでした。\""));
  EXPECT_EQ(heroField(hunt, "sp"), 3);
  EXPECT_EQ(heroField(hunt, "ruin_seen"), 1) << "the first ruin's scene was played";

  const std::string capture = text("capture_escaped.json");
  EXPECT_EQ(state(capture), static_cast<int>(TMainState::kCaptureBattle));
  EXPECT_TRUE(has(capture, "今回は収穫ゼロでした。(Please Click!!)"));
  EXPECT_EQ(heroField(capture, "sp"), 2);
  EXPECT_EQ(jsonNumber(capture, "hut", "count"), 2);

  const std::string mentor = text("mentor_menu.json");
  EXPECT_EQ(jsonNumber(mentor, "input", "mode"), 5);
  EXPECT_TRUE(has(mentor, "\"label\":\"魔王の怒りを沈静\""));
  EXPECT_EQ(heroField(mentor, "sp"), 1);
  EXPECT_EQ(heroField(mentor, "mentor_visits"), 1);
  EXPECT_EQ(heroField(mentor, "mentor_scenes"), 1);
  EXPECT_EQ(heroField(text("mentor_hp.json"), "money"), 250);
  const std::string sp = text("mentor_sp.json");
  EXPECT_EQ(heroField(sp, "money"), 100);
  EXPECT_EQ(heroField(sp, "sp"), 4) << "+10, up to the maximum";
  EXPECT_TRUE(has(text("mentor_anger.json"), "我らが秘術は安くはない・・・(Please Click!!)"));
  EXPECT_EQ(heroField(text("mentor_anger.json"), "money"), 100);
  const std::string knowledge = text("mentor_knowledge.json");
  EXPECT_EQ(jsonNumber(knowledge, "input", "mode"), 6);
  EXPECT_TRUE(has(knowledge, "\"label\":\"細長い部屋\"") && has(knowledge, "\"label\":\"中部屋\""));
  EXPECT_TRUE(has(text("mentor_healing.json"), "回復の必要は無いようだが・・・(Please Click!!)"));

  // Seed 7 walks to the market on an HP walk: a purse of 22 円 and 11 points of experience.
  const std::string before = text("before_walk.json");
  const std::string walked = text("walked.json");
  EXPECT_EQ(state(walked), static_cast<int>(TMainState::kDayMenu));
  EXPECT_EQ(jsonNumber(walked, "scene_vars", "num"), 2) << "the market";
  EXPECT_EQ(heroField(walked, "sp"), heroField(before, "sp") - 1);
  EXPECT_EQ(heroField(walked, "money"), heroField(before, "money") + 22);
  EXPECT_EQ(heroField(walked, "exp"), heroField(before, "exp") + 11);

  EXPECT_TRUE(has(text("saved.json"), "セーブをしました。"));
  EXPECT_EQ(std::filesystem::file_size(dir / "save0.dat"), 6016u);
}

TEST_F(ExcursionScriptsTest, TheScreenshotsShowTheListTheMentorAndTheWalk) {
  std::string out;
  ASSERT_EQ(runScript("excursions.txt", &out), 0) << out;
  // The ruin list over the day's status: the hovered ruin inverted, its description below.
  const TDecodedPng list = shot("ruin_list.png");
  ASSERT_TRUE(list.ok) << list.error;
  EXPECT_EQ(pixelOf(list, 5, 5), (TColor{100, 55, 28}));
  EXPECT_EQ(pixelOf(list, 760, 60), kWhite);
  bool described = false;
  for (int32_t x = 25; x < 400 && !described; ++x)
    for (int32_t y = 512; y < 540 && !described; ++y) described = pixelOf(list, x, y) != kBlack;
  EXPECT_TRUE(described) << "the description in the message panel";
  // The mentor's frame and his menu with the second entry under the pointer.
  const TDecodedPng mentor = shot("mentor_menu.png");
  ASSERT_TRUE(mentor.ok) << mentor.error;
  EXPECT_EQ(pixelOf(mentor, 5, 5), (TColor{30, 30, 30}));
  EXPECT_EQ(pixelOf(mentor, 760, 110), kWhite);
  EXPECT_TRUE(shot("walk.png").ok);
}

}  // namespace
