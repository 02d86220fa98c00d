// The excursions played through the runner's pipe from a new game, with the real battles: a won
// hunt in the first ruin, the mentor's services, a capture, a walk and a save; and a battle lost
// on purpose. The driver answers each wait by what its dump shows, so scenes and battles may
// grow without the test changing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "flow/main_states.h"
#include "flow/runner_driver.h"
#include "flow/runner_fixture.h"
#include "gfx/layout.h"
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
int64_t battleField(const std::string& json, const std::string& key) {
  return jsonNumber(json, "battle", key);
}
// Entry i of a list field of a section ("stock" "items", "scene_vars" "num").
int64_t listEntry(const std::string& json, const std::string& section, const std::string& key,
                  size_t i) {
  size_t at = json.find("\"" + section + "\":");
  if (at == std::string::npos) return INT64_MIN;
  at = json.find("\"" + key + "\":[", at);
  if (at == std::string::npos) return INT64_MIN;
  const char* p = json.c_str() + at + key.size() + 4;
  for (size_t k = 0; k < i; ++k) p = std::strchr(p, ',') + 1;
  return std::strtoll(p, nullptr, 10);
}
std::string battlePhase(const std::string& json) {
  const size_t at = json.find("\"phase\":\"", json.find("\"battle\":{"));
  if (at == std::string::npos) return {};
  return json.substr(at + 9, json.find('"', at + 9) - at - 9);
}

// The hero's blows while they leave him one point of stamina, else a guard; the first command
// of each kind that is offered.
std::string keepOneSp(const std::string& json) {
  return heroField(json, "sp") >= 2 ? "強撃" : "防御";
}

constexpr uint64_t kSeed = 5;  // the guardian falls, a ポヨン is caught, the market's thief
constexpr int32_t kFirstRuinTreasure = 10;

// What the path left to check: the dumps by name; the screenshots are files in the folder.
using TDumps = std::map<std::string, std::string>;

class TOutOfTown {
 public:
  explicit TOutOfTown(TRunnerDriver& d) : d_(d) {}

  // Returns the step that failed, empty when the whole path was played.
  std::string play(TDumps& out) {
    if (!d_.choose("はじめから")) return "the title";
    if (!d_.choose("遺跡に宝探し")) return "the day menu";
    out["ruin_list"] = d_.until([](const std::string& j) { return dumpHasTarget(j, "苔の祠"); });
    if (out["ruin_list"].empty()) return "the ruin list";
    d_.send("move 672 45");
    d_.send("wait-ms 20");
    d_.send("shot ruin_list.png");
    d_.click("苔の祠");

    bool shot = false;
    out["hunt"] = d_.fight(keepOneSp, [&](const std::string& j) {
      if (dumpWaitKind(j) == "menu" && !out.count("battle_menu")) out["battle_menu"] = j;
      // Mid-fight: the first command after an exchange, the monster already hurt.
      if (!shot && dumpWaitKind(j) == "menu" && battleField(j, "command") >= 0) {
        d_.send("shot battle.png");
        out["battle_mid"] = j;
        shot = true;
      }
      if (has(j, "\"text\":\"石の番人を倒した！！\"")) out["victory"] = j;
    });
    if (out["hunt"].empty()) return "the hunt's battle";
    d_.send("click 400 300");

    if (!d_.choose("アイツの所へ行く")) return "the day menu before the mentor";
    out["mentor_menu"] = d_.until([](const std::string& j) { return dumpHasTarget(j, "帰る"); });
    if (out["mentor_menu"].empty()) return "the mentor's menu";
    d_.send("move 672 95");
    d_.send("wait-ms 20");
    d_.send("shot mentor_menu.png");
    for (const auto& [service, name] :
         {std::pair{"ＨＰを回復する", "mentor_hp"}, std::pair{"ＳＰを回復する", "mentor_sp"},
          std::pair{"魔王の怒りを沈静", "mentor_anger"}}) {
      if (!d_.choose(service)) return service;
      out[name] = d_.message();
      d_.send("click 400 300");
    }
    if (!d_.choose("増築の知識")) return "the knowledge entry";
    out["mentor_knowledge"] =
        d_.until([](const std::string& j) { return dumpHasTarget(j, "戻る"); });
    if (!d_.click("細長い部屋")) return "the knowledge list";
    out["mentor_knowledge_refused"] = d_.message();
    d_.send("click 400 300");
    if (!d_.choose("戻る") || !d_.choose("魔物を回復する")) return "the healing entry";
    out["mentor_roster"] = d_.until([](const std::string& j) { return dumpHasTarget(j, "戻る"); });
    d_.clickRect(dumpTargets(out["mentor_roster"]).front());
    out["mentor_healing"] = d_.message();
    d_.send("click 400 300");
    if (!d_.choose("戻る") || !d_.choose("帰る")) return "leaving the mentor";

    if (!d_.choose("モンスターの捕獲")) return "the day menu before the capture";
    if (!d_.choose("街はずれの草原")) return "the ground list";
    out["capture"] = d_.fight(keepOneSp);
    if (out["capture"].empty()) return "the capture's battle";
    d_.send("click 400 300");

    out["before_walk"] = d_.until([](const std::string& j) { return dumpHasTarget(j, "散歩"); });
    if (!d_.click("散歩")) return "the walk entry";
    if (d_.until([](const std::string& j) { return dumpWaitKind(j) == "scene_click"; }).empty())
      return "the walk's scene";
    d_.send("wait-ms 20");
    d_.send("shot walk.png");
    out["walked"] = d_.until([](const std::string& j) { return dumpHasTarget(j, "セーブする"); });
    if (out["walked"].empty()) return "back from the walk";

    d_.click("セーブする");
    if (d_.until([](const std::string& j) { return dumpWaitKind(j) == "menu"; }).empty())
      return "the slot screen";
    d_.send("click 396 176");
    out["saved"] = d_.message();
    d_.send("click 400 300");
    return {};
  }

 private:
  TRunnerDriver& d_;
};

TEST_F(ExcursionScriptsTest, OutOfTownFromANewGame) {
  TRunnerDriver driver;
  ASSERT_TRUE(driver.start(dir.string(), (dir / "stderr.txt").string(), kSeed));
  TDumps dump;
  ASSERT_EQ(TOutOfTown(driver).play(dump), "") << driver.last();
  EXPECT_EQ(driver.finish(), 0);

  const std::string& ruins = dump["ruin_list"];
  EXPECT_EQ(state(ruins), static_cast<int>(TMainState::kRuinChosen));
  EXPECT_EQ(jsonNumber(ruins, "input", "mode"), 4);
  EXPECT_TRUE(has(ruins, "\"label\":\"苔の祠\"") && has(ruins, "\"label\":\"戻る\""));
  EXPECT_FALSE(has(ruins, "\"label\":\"蜘蛛の古井戸\"")) << "the second ruin opens at stage 4";

  // The battle's commands are a menu while it runs, its section shows the guardian's copy.
  const std::string& menu = dump["battle_menu"];
  EXPECT_EQ(state(menu), static_cast<int>(TMainState::kRuinBattle));
  EXPECT_TRUE(has(menu, "\"label\":\"攻撃\"") && has(menu, "\"label\":\"強撃\"") &&
              has(menu, "\"label\":\"防御\"") && has(menu, "\"label\":\"逃走\""));
  EXPECT_EQ(battlePhase(menu), "command");
  EXPECT_TRUE(has(menu, "\"name\":\"石の番人\""));
  EXPECT_EQ(battleField(menu, "sp_start"), 3) << "the hunt's SP is spent before the battle";
  EXPECT_EQ(battleField(menu, "result"), -1);
  ASSERT_FALSE(dump["victory"].empty()) << "the guardian falls";
  EXPECT_EQ(battlePhase(dump["victory"]), "end");
  EXPECT_EQ(battleField(dump["victory"], "result"), 0);

  // The treasure in the store, the battle's experience, the first ruin's scene seen.
  const std::string& hunt = dump["hunt"];
  EXPECT_FALSE(dumpInBattle(hunt));
  EXPECT_EQ(dumpWaitText(hunt), "なんと、苔むした石板を発見した！！");
  EXPECT_EQ(listEntry(hunt, "stock", "items", kFirstRuinTreasure), 1);
  EXPECT_EQ(heroField(hunt, "exp"), 158) << "15 / (1 + 5) x 63, rounded";
  EXPECT_EQ(heroField(hunt, "ruin_seen"), 1);
  EXPECT_GE(heroField(hunt, "sp"), 1);

  // The mentor: each service the money pays for changes its value by the table.
  const std::string& mentor = dump["mentor_menu"];
  EXPECT_EQ(jsonNumber(mentor, "input", "mode"), 5);
  EXPECT_EQ(heroField(mentor, "sp"), heroField(hunt, "sp") - 1);
  EXPECT_EQ(heroField(mentor, "mentor_visits"), 1);
  EXPECT_EQ(heroField(mentor, "mentor_scenes"), 1);
  const std::string& hp = dump["mentor_hp"];
  EXPECT_EQ(dumpWaitText(hp), "我らが秘術を見るがいい・・・(Please Click!!)");
  EXPECT_EQ(heroField(hp, "money"), 250);
  EXPECT_EQ(heroField(hp, "hp"), std::min<int64_t>(heroField(mentor, "hp") + 30, 50));
  const std::string& sp = dump["mentor_sp"];
  EXPECT_EQ(heroField(sp, "money"), 100);
  EXPECT_EQ(heroField(sp, "sp"), 4) << "+10, up to the maximum";
  EXPECT_EQ(dumpWaitText(dump["mentor_anger"]), "我らが秘術は安くはない・・・(Please Click!!)");
  EXPECT_EQ(heroField(dump["mentor_anger"], "money"), 100);
  const std::string& knowledge = dump["mentor_knowledge"];
  EXPECT_EQ(jsonNumber(knowledge, "input", "mode"), 6);
  EXPECT_TRUE(has(knowledge, "\"label\":\"細長い部屋\"") && has(knowledge, "\"label\":\"中部屋\""));
  EXPECT_EQ(dumpWaitText(dump["mentor_knowledge_refused"]),
            "我らが秘術は安くはない・・・(Please Click!!)");
  EXPECT_EQ(jsonNumber(dump["mentor_roster"], "input", "mode"), 13);
  EXPECT_EQ(dumpWaitText(dump["mentor_healing"]), "回復の必要は無いようだが・・・(Please Click!!)");
  EXPECT_EQ(heroField(dump["mentor_healing"], "money"), 100);

  // The capture: the monster met is in the hut.
  const std::string& capture = dump["capture"];
  EXPECT_EQ(state(capture), static_cast<int>(TMainState::kCaptureBattle));
  EXPECT_EQ(dumpWaitText(capture), "ポヨンの捕獲に成功しました！！");
  EXPECT_EQ(jsonNumber(capture, "hut", "count"), 3);
  EXPECT_GE(heroField(capture, "sp"), 1) << "one kept for the walk";

  // The walk (the market on an HP walk: the thief's reward and the fight's experience).
  const std::string& before = dump["before_walk"];
  const std::string& walked = dump["walked"];
  EXPECT_EQ(state(walked), static_cast<int>(TMainState::kDayMenu));
  EXPECT_EQ(listEntry(walked, "scene_vars", "num", 0), 2) << "the market";
  EXPECT_EQ(listEntry(walked, "scene_vars", "num", 1), 0) << "an HP walk";
  EXPECT_EQ(listEntry(walked, "scene_vars", "num", 9), 2);
  EXPECT_EQ(heroField(walked, "sp"), heroField(before, "sp") - 1);
  EXPECT_EQ(heroField(walked, "money"),
            heroField(before, "money") + listEntry(walked, "scene_vars", "num", 3));
  EXPECT_EQ(heroField(walked, "exp"),
            heroField(before, "exp") + listEntry(walked, "scene_vars", "num", 6));

  EXPECT_EQ(dumpWaitText(dump["saved"]), "セーブをしました。");
  EXPECT_EQ(std::filesystem::file_size(dir / "save0.dat"), 6016u);
}

TEST_F(ExcursionScriptsTest, TheScreenshotsShowTheBattleTheListTheMentorAndTheWalk) {
  TRunnerDriver driver;
  ASSERT_TRUE(driver.start(dir.string(), (dir / "stderr.txt").string(), kSeed));
  TDumps dump;
  ASSERT_EQ(TOutOfTown(driver).play(dump), "") << driver.last();
  EXPECT_EQ(driver.finish(), 0);

  // The battle mid-fight: the window over the status screen, both gauges, the commands.
  const TDecodedPng battle = shot("battle.png");
  ASSERT_TRUE(battle.ok) << battle.error;
  EXPECT_EQ(pixelOf(battle, 5, 5), (TColor{100, 55, 28}));
  EXPECT_EQ(pixelOf(battle, 102, 102), kBlack) << "the battle window's black edge";
  // Each gauge fills from its right end; the part of the hero's figure that is gone is grey.
  const std::string& mid = dump["battle_mid"];
  const int64_t hp = battleField(mid, "hero_hp"), sp = battleField(mid, "hero_sp");
  ASSERT_TRUE(hp > 0 && hp < 50 && sp > 0 && sp < 4) << "mid-fight: both gauges in part";
  const int32_t hp_y = (kBattleHpGauge.top + kBattleHpGauge.bottom) / 2;
  const int32_t sp_y = (kBattleSpGauge.top + kBattleSpGauge.bottom) / 2;
  const TColor hp_full = pixelOf(battle, kBattleHpGauge.right - 2, hp_y);
  EXPECT_TRUE(hp_full.r > 200 && hp_full.g < 60 && hp_full.b < 60) << "red";
  const TColor sp_full = pixelOf(battle, kBattleSpGauge.right - 2, sp_y);
  EXPECT_TRUE(sp_full.g > 100 && sp_full.r < 60 && sp_full.b < 60) << "green";
  for (const auto& [at, y] :
       {std::pair{kBattleHpGauge.left + 2, hp_y}, std::pair{kBattleSpGauge.left + 2, sp_y}}) {
    const TColor grey = pixelOf(battle, at, y);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 60 && grey.r < 200) << y;
  }
  // The monster: the stone guardian's grey body in its rectangle.
  int monster_pixels = 0;
  for (int32_t y = kBattleMonster.top; y < kBattleMonster.bottom; y += 2)
    for (int32_t x = kBattleMonster.left; x < kBattleMonster.right; x += 2) {
      const TColor c = pixelOf(battle, x, y);
      monster_pixels +=
          c.r > 90 && c.r < 200 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20;
    }
  EXPECT_GT(monster_pixels, 200);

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
  // The walk's scene: its first page, in the market.
  const TDecodedPng walk = shot("walk.png");
  ASSERT_TRUE(walk.ok) << walk.error;
  EXPECT_NE(pixelOf(walk, 400, 200), kBlack);
}

TEST_F(ExcursionScriptsTest, ABattleLostOnPurposeSendsTheHeroToHospital) {
  TRunnerDriver driver;
  ASSERT_TRUE(driver.start(dir.string(), (dir / "stderr.txt").string(), kSeed));
  ASSERT_TRUE(driver.choose("はじめから"));
  ASSERT_TRUE(driver.choose("遺跡に宝探し"));
  ASSERT_TRUE(driver.choose("苔の祠"));
  std::string fallen;
  const std::string after = driver.fight([](const std::string&) { return "防御"; },
                                         [&](const std::string& j) {
                                           if (has(j, "\"text\":\"ロスカルは倒れた・・・\""))
                                             fallen = j;
                                         });
  ASSERT_FALSE(after.empty()) << driver.last();
  ASSERT_FALSE(fallen.empty()) << "the guardian never runs: a hero who only guards falls";
  EXPECT_EQ(battlePhase(fallen), "end");
  EXPECT_EQ(battleField(fallen, "result"), 1);
  EXPECT_LE(battleField(fallen, "hero_hp"), 0);

  EXPECT_EQ(dumpWaitText(after), "ロスカルは病院へと運ばれた・・・\\r所持金が半分になりました。");
  EXPECT_EQ(heroField(after, "hp"), 50) << "restored";
  EXPECT_EQ(heroField(after, "sp"), 0);
  EXPECT_EQ(heroField(after, "money"), 150);
  EXPECT_EQ(listEntry(after, "stock", "items", kFirstRuinTreasure), 0);
  driver.send("click 400 300");
  EXPECT_FALSE(
      driver.until([](const std::string& j) { return dumpHasTarget(j, "遺跡に宝探し"); }).empty())
      << "back at the day menu";
  EXPECT_EQ(driver.finish(), 0);
}

// The mine's walk without the training tells the rest's story, and the rest is what applies.
TEST_F(ExcursionScriptsTest, AWalkInTheMineWithoutTrainingIsARest) {
  TRunnerDriver driver;
  ASSERT_TRUE(driver.start(dir.string(), (dir / "stderr.txt").string(), 3));
  ASSERT_TRUE(driver.choose("はじめから"));
  ASSERT_TRUE(driver.choose("散歩"));
  const std::string choice =
      driver.until([](const std::string& j) { return dumpWaitKind(j) == "scene_choice"; });
  ASSERT_TRUE(dumpHasTarget(choice, "　見回りだけにする")) << choice;
  ASSERT_EQ(listEntry(choice, "scene_vars", "num", 0), 1) << "seed 3 walks the mine";
  ASSERT_EQ(listEntry(choice, "scene_vars", "num", 1), 0) << "on an HP walk";
  const int64_t points = listEntry(choice, "scene_vars", "num", 2);
  driver.setSceneRow(1);
  const std::string walked =
      driver.until([](const std::string& j) { return dumpHasTarget(j, "セーブする"); });
  ASSERT_FALSE(walked.empty()) << driver.last();
  EXPECT_EQ(listEntry(walked, "scene_vars", "num", 9), 0);
  EXPECT_EQ(heroField(walked, "sp"), 3);
  EXPECT_EQ(heroField(walked, "hp"), std::clamp<int64_t>(50 + points, 1, 50));
  EXPECT_EQ(heroField(walked, "exp"), 0);
  EXPECT_EQ(driver.finish(), 0);
}

}  // namespace
