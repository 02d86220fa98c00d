// A dungeon built by playing: a new game saved by the town's script, given money for the day,
// continued; the trader's trap and treasure; two rooms and corridors on floor 0 beside the
// entrance, a trap, a box with a treasure and a monster in one room, stairs and a room with a
// corridor on floor 1; a save, a continue that shows the same dungeon, and the level tool on
// that save. The runner is driven through its pipe and clicks entries by their labels, so a
// scene that gains a page does not break the play.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "flow/main_states.h"
#include "flow/play_fixture.h"
#include "platform/files.h"
#include "state/save_file.h"

namespace {

class ConstructionPlayTest : public TPlayTest {
 protected:
  int tool(const std::string& args, std::string* out) {
    const std::string bin =
        (std::filesystem::path(VELMOR_RUN_BIN).parent_path() / "velmor-dungeon").string();
    FILE* p =
        ::popen(("cd '" + dir.string() + "' && '" + bin + "' " + args + " 2>&1").c_str(), "r");
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    const int status = ::pclose(p);
    *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string dungeonOf(const std::string& json) {
    const size_t at = json.find("\"dungeon\":");
    const size_t end = json.find(",\"hut\":", at);
    return json.substr(at, end - at);
  }
};

TEST_F(ConstructionPlayTest, BuildSaveContinueAndCheck) {
  std::string out;
  ASSERT_EQ(runScript("new_game_to_save.txt", &out), 0) << out;
  ASSERT_NO_FATAL_FAILURE(giveSlot0Money(3000));

  ASSERT_TRUE(runner.start(dir.string(), (dir / "stderr.txt").string()));
  runner.send("seed 7");
  next();
  runner.send("click 550 496");  // つづきから
  next();
  runner.send("click 396 176");  // slot 0

  // The trader: a trap and a treasure (the box was bought before the save).
  choose("アイテム屋へ行く");
  choose("罠を買う");
  choose("落とし穴");
  message();
  choose("お宝を買う");
  last = next();
  ASSERT_TRUE(offers(last, "次ページ") || offers(last, "戻る"));
  // The first treasure of the list, whatever its name: entry 0.
  runner.send("click 672 45");
  message();
  choose("帰る。");

  // Construction.
  choose("増改築");
  last = next();
  ASSERT_TRUE(offers(last, "増築する")) << last.substr(0, 400);
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kConstructionMenu));
  EXPECT_EQ(jsonNumber(last, "construction", "floor"), 0);
  shotNow("construction_menu.png");
  runner.send("click " + centreOf(last, "増築する"));
  choose("小部屋");
  last = next();
  ASSERT_NE(last.find("\"kind\":\"map_pick\""), std::string::npos);
  EXPECT_NE(last.find("部屋を作る場所を選んでください。"), std::string::npos);
  ASSERT_TRUE(offers(last, "c7 r2"));
  runner.send("move " + centreOf(last, "c7 r2"));
  shotNow("room_preview.png");
  runner.send("click " + centreOf(last, "c7 r2"));  // room 1: columns 7..11, rows 2..6
  choose("増築する");
  choose("小部屋");
  last = next();
  runner.send("click " + centreOf(last, "c7 r11"));  // room 2: columns 7..11, rows 11..15

  for (const char* to : {"c9 r4", "c9 r13"}) {  // the entrance to each room
    choose("通路を作る");
    last = next();
    runner.send("click " + centreOf(last, "c2 r2"));
    last = next();
    EXPECT_EQ(jsonNumber(last, "construction", "corridor_room"), 0);
    runner.send("click " + centreOf(last, to));
  }
  choose("通路を作る");  // and the rooms to each other
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  last = next();
  runner.send("click " + centreOf(last, "c9 r13"));

  // Room 1: a trap, a box with its treasure, a monster, and stairs.
  choose("配置する");
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  last = next();
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kPlacementMenu));
  EXPECT_EQ(jsonNumber(last, "construction", "room_index"), 1);
  shotNow("placement_menu.png");
  runner.send("click " + centreOf(last, "罠を仕掛ける"));
  choose("落とし穴");
  EXPECT_NE(message().find("罠を仕掛けました。(Please Click!!)"), std::string::npos);
  choose("宝を置く");
  last = next();
  runner.send("click 672 45");  // the one box kind in store
  last = next();
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kPlaceTreasure));
  runner.send("click 672 45");  // the treasure just bought
  EXPECT_NE(message().find("お宝を配置しました。(Please Click!!)"), std::string::npos);
  choose("モンスター配置");
  choose("ポヨン");
  EXPECT_NE(message().find("モンスターを配置しました。(Please Click!!)"), std::string::npos);
  choose("階段を設置する");
  EXPECT_NE(message().find("本当に階段を設置しますか？<300円>"), std::string::npos);
  EXPECT_NE(message().find("階段を配置しました。(Please Click!!)"), std::string::npos);
  choose("戻る");
  last = next();
  ASSERT_NE(last.find("\"kind\":\"map_pick\""), std::string::npos);
  runner.send("click 300 300 right");  // back to the construction menu

  // Floor 1: a room beside the arrival room and a corridor between them.
  choose("階の切り替え");
  choose("増築する");
  choose("小部屋");
  last = next();
  EXPECT_EQ(jsonNumber(last, "construction", "floor"), 1);
  runner.send("click " + centreOf(last, "c13 r10"));
  choose("通路を作る");
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  last = next();
  runner.send("click " + centreOf(last, "c15 r12"));
  choose("階の切り替え");
  choose("階の切り替え");  // floor 0 again, with its corridors
  last = next();
  shotNow("floor_map.png");
  const std::string built = last;
  runner.send("click " + centreOf(last, "戻る"));

  // Saved into slot 1, and the game closed.
  choose("セーブする");
  last = next();
  runner.send("click 396 270");
  message();
  next();
  runner.send("close");
  EXPECT_EQ(runner.finish(), 0);
  ASSERT_TRUE(std::filesystem::exists(dir / "save1.dat"));

  // Continued from slot 1: the same dungeon.
  TRunnerPipe again;
  ASSERT_TRUE(again.start(dir.string(), (dir / "stderr2.txt").string()));
  again.send("seed 7");
  again.send("wait-input");
  again.send("click 550 496");
  again.send("wait-input");
  again.send("click 396 270");
  std::string cont;
  for (int i = 0; i < 40; ++i) {
    again.send("wait-input");
    again.send("dump -");
    ASSERT_TRUE(again.readLine(cont));
    if (jsonNumber(cont, "", "main_state") == static_cast<int>(TMainState::kDayMenu)) break;
    again.send("click 400 300");
  }
  ASSERT_EQ(jsonNumber(cont, "", "main_state"), static_cast<int>(TMainState::kDayMenu));
  EXPECT_EQ(dungeonOf(cont), dungeonOf(built));
  EXPECT_EQ(jsonNumber(cont, "hero", "money"), jsonNumber(built, "hero", "money"));
  again.send("close");
  EXPECT_EQ(again.finish(), 0);

  // What was built: rooms 0..2 of floor 0 and 0..1 of floor 1, in the saved records.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile((dir / "save1.dat").string(), bytes));
  TSaveRecords r;
  ASSERT_TRUE(parseSaveImage(bytes, r));
  EXPECT_EQ(r.dungeon.rooms[0][1].stairs, 1);
  EXPECT_NE(r.dungeon.rooms[0][1].trap, 255);
  EXPECT_NE(r.dungeon.rooms[0][1].treasure, 255);
  EXPECT_EQ(r.dungeon.rooms[0][1].monster, 0);
  EXPECT_EQ(r.dungeon.rooms[1][1].left, 13);
  // 落とし穴 12 円, the first treasure 150, three small rooms, four corridors, the stairs.
  EXPECT_EQ(r.hero.money, 3000 - 12 - 150 - 60 * 3 - 30 * 4 - 300);

  // The level tool on that save.
  ASSERT_EQ(tool("check save1.dat", &out), 0) << out;
  ASSERT_EQ(tool("show save1.dat", &out), 0) << out;
  EXPECT_FALSE(out.empty());
  int pairs = 0;
  for (int f = 0; f < 2; ++f)
    for (int a = 0; a < 7; ++a)
      for (int8_t b : r.dungeon.rooms[static_cast<size_t>(f)][static_cast<size_t>(a)].links) {
        if (b < 0) continue;
        ++pairs;
        ASSERT_EQ(tool("route save1.dat " + std::to_string(f) + " " + std::to_string(a) + " " +
                           std::to_string(b),
                       &out),
                  0)
            << out;
        EXPECT_NE(out.find("[["), std::string::npos) << f << " " << a << "-" << int{b} << out;
      }
  EXPECT_EQ(pairs, 2 * 4);  // three corridors on floor 0, one on floor 1, both ways

  // The screenshots: the menu over the bare floor, the new room's preview inverted on it, the
  // placement menu, and the floor with its rooms and corridors.
  for (const char* f :
       {"construction_menu.png", "room_preview.png", "placement_menu.png", "floor_map.png"}) {
    const TDecodedPng png = shot(f);
    ASSERT_TRUE(png.ok) << f << ": " << png.error;
  }
  const int32_t x = 15 + 9 * 25 + 12, y = 15 + 4 * 25 + 12;  // inside room 1
  EXPECT_EQ(pixelOf(shot("construction_menu.png"), x, y), kBlack);
  EXPECT_EQ(pixelOf(shot("room_preview.png"), x, y), kWhite);
  EXPECT_NE(pixelOf(shot("floor_map.png"), x, y), kBlack);
}

// A room with a monster: its order changed on the monster-order screen, then its corridor and
// the room itself taken away on the removal menu, which offers only the sides with a corridor.
TEST_F(ConstructionPlayTest, OrdersAndRemoval) {
  std::string out;
  ASSERT_EQ(runScript("new_game_to_save.txt", &out), 0) << out;
  ASSERT_NO_FATAL_FAILURE(giveSlot0Money(3000));
  ASSERT_TRUE(runner.start(dir.string(), (dir / "stderr.txt").string()));
  runner.send("seed 7");
  next();
  runner.send("click 550 496");
  next();
  runner.send("click 396 176");

  choose("増改築");
  choose("増築する");
  choose("小部屋");
  last = next();
  runner.send("click " + centreOf(last, "c7 r2"));  // room 1: columns 7..11, rows 2..6
  choose("通路を作る");
  last = next();
  runner.send("click " + centreOf(last, "c2 r2"));
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));

  choose("配置する");
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  choose("モンスター配置");
  choose("ポヨン");
  message();
  choose("命令を変更する");
  last = next();
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kMonsterOrder));
  // A new monster's friendship offers the weakest order only.
  EXPECT_TRUE(offers(last, "10％で攻撃"));
  EXPECT_FALSE(offers(last, "200％で攻撃"));
  runner.send("move " + centreOf(last, "10％で攻撃"));
  shotNow("monster_order.png");
  runner.send("click " + centreOf(last, "10％で攻撃"));
  EXPECT_NE(message().find("命令を変更しました。(Please Click!!)"), std::string::npos);
  last = next();
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kPlacementMenu));
  EXPECT_EQ(jsonNumber(last, "hut", "order"), 0);
  runner.send("click " + centreOf(last, "戻る"));
  last = next();
  runner.send("click 300 300 right");

  const std::vector<std::string> corridors = {"北側通路を撤去", "西側通路を撤去", "南側通路を撤去",
                                              "東側通路を撤去"};
  choose("撤去する");
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  last = next();
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kRemovalMenu));
  std::string offered;
  for (const std::string& label : corridors)
    if (offers(last, label)) offered = offered.empty() ? label : "more than one";
  ASSERT_FALSE(offered.empty() || offered == "more than one") << offered;
  EXPECT_TRUE(offers(last, "部屋を撤去する"));
  runner.send("move " + centreOf(last, offered));
  shotNow("removal_menu.png");
  runner.send("click " + centreOf(last, offered));
  choose("撤去する");
  last = next();
  runner.send("click " + centreOf(last, "c9 r4"));
  last = next();
  for (const std::string& label : corridors) EXPECT_FALSE(offers(last, label)) << label;
  runner.send("click " + centreOf(last, "部屋を撤去する"));
  last = next();
  EXPECT_EQ(jsonNumber(last, "", "main_state"), static_cast<int>(TMainState::kConstructionMenu));
  runner.send("close");
  EXPECT_EQ(runner.finish(), 0);

  // The room is gone, its monster back in the hut and its build given back.
  EXPECT_EQ(jsonNumber(last, "dungeon", "left"), 1);  // the entrance
  const size_t room1 = last.find("{\"left\":", last.find("\"left\":") + 1);
  EXPECT_EQ(jsonNumber(last.substr(room1), "", "left"), -1);
  EXPECT_EQ(jsonNumber(last, "hut", "placed"), 0);
  for (const char* f : {"monster_order.png", "removal_menu.png"}) {
    const TDecodedPng png = shot(f);
    ASSERT_TRUE(png.ok) << f << ": " << png.error;
  }
}

}  // namespace
