// The texts of a room's contents, its two screens, and the check that every room has a way in.
#include "dungeon/room_contents.h"

#include <gtest/gtest.h>

#include "dungeon/corridor_check.h"
#include "dungeon/room_texts.h"
#include "gfx/layout.h"
#include "grid_fixture.h"
#include "support/town_fixture.h"

namespace {

class RoomContentsTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    trap_table[2].name = sj("落とし穴");
    trap_table[2].rate = 40;
    trap_table[2].avoid = 12;
    trap_table[2].damage = 8;
    box_table[1].name = sj("木の箱");
    box_table[1].find_rate = 70;
    box_table[1].trap_rate = 30;
    box_table[1].trap_avoid = 5;
    box_table[1].trap_damage = 3;
    box_table[2].name = sj("石の箱");
    box_table[2].find_rate = 50;
    box_table[2].trap_rate = kBoxHasNoTrap;
    item_table[4].name = sj("金の冠");
    item_table[4].rating = 25;
  }
};

TEST_F(RoomContentsTest, TheContentTexts) {
  TRoom room = roomOf(dungeon, 0, 0);
  room.trap = 2;
  room.trap_uses = 3;
  EXPECT_EQ(toUtf8(trapText(room)),
            "罠：落とし穴\r回数：3回\r発動率：40%\r回避値：12pt\rダメージ：8pt\r");
  EXPECT_EQ(toUtf8(boxText(1)),
            "宝箱：木の箱\r発見率：70%\r罠発動率：30%\r罠回避値：5pt\rダメージ：3pt\r\r");
  EXPECT_EQ(toUtf8(boxText(2)),
            "宝箱：石の箱\r発見率：50%\r罠発動率：なし\r罠回避値：なし\rダメージ：なし\r\r");
  EXPECT_EQ(toUtf8(treasureText(4)), "お宝：金の冠\r補正評価値：25pt");
  EXPECT_EQ(toUtf8(orderWord(0)) + toUtf8(orderWord(4)), "10%200%");
  EXPECT_EQ(toUtf8(orderWordWide(2)), "１００％");
  // Kinds beyond the tables and orders beyond the five give nothing, never a stray read.
  EXPECT_EQ(boxText(255), "");
  EXPECT_EQ(treasureText(-1), "");
  EXPECT_EQ(orderWord(9), "");
  room.trap = 200;
  EXPECT_EQ(trapText(room), "");
}

TEST_F(RoomContentsTest, ARoomsMonsterMustBeOnTheRoster) {
  TRoom room = roomOf(dungeon, 0, 0);
  room.monster = 1;
  ASSERT_NE(roomMonster(room), nullptr);
  EXPECT_EQ(roomMonster(room)->name, sj("ツノネズミ"));
  room.monster = 2;  // the new game's hut holds two
  EXPECT_EQ(roomMonster(room), nullptr);
  room.monster = kNone;
  EXPECT_EQ(roomMonster(room), nullptr);
}

TEST_F(RoomContentsTest, TheScreensDrawWhatTheRoomHolds) {
  TRoom& room = roomOf(dungeon, 0, 0);
  back_picture.fill({0, 0, 792, 616}, TColor{7, 7, 7});
  drawPlacementPanel(back_picture, base_picture, 0);  // an empty room: the heading only
  EXPECT_EQ(back_picture.pixel(700, 100), kBlack);
  EXPECT_EQ(back_picture.pixel(571, 100), (TColor{7, 7, 7}));

  room.trap = 2;
  room.box = 1;
  room.treasure = 4;
  room.monster = 0;
  hut.monsters[0].hp = hut.monsters[0].hp_max = 9999;  // the widest figures
  hut.monsters[0].sp = hut.monsters[0].sp_max = 9999;
  room.stairs = 1;
  drawRoomContents(back_picture, 0);
  EXPECT_EQ(back_picture.pixel(119, 300), (TColor{7, 7, 7}));
  EXPECT_NE(back_picture.pixel(150, 67), kBlack);  // the trap's picture
  // The gauges are all gauge: no figure of the HP and SP lines runs under them.
  for (const auto& [gauge, fill] : {std::pair{kContentsHpGauge, TColor{255, 0, 0}},
                                    std::pair{kContentsSpGauge, TColor{0, 128, 0}}})
    for (int32_t y = gauge.top; y < gauge.bottom; ++y)
      for (int32_t x = gauge.left; x < gauge.right; ++x)
        ASSERT_EQ(back_picture.pixel(x, y), fill) << x << "," << y;
  drawPlacementPanel(back_picture, base_picture, 0);
  int32_t red = 0;  // the monster's HP gauge, beside the figures
  for (int32_t x = 612; x < 767; ++x) red += back_picture.pixel(x, 72) == TColor{255, 0, 0};
  EXPECT_GT(red, 50);
}

TEST_F(RoomContentsTest, EveryRoomButTheEntranceNeedsACorridorOrStairs) {
  const std::string hint =
      "\r増改築で通路（30円）を繋ぐか、その部屋を撤去して下さい。(Please Click!!)";
  // The new game's entrance alone opens: its visitors turn round at the door.
  EXPECT_EQ(checkCorridors(), "");
  // One room beside it, joined to nothing: the room is named, with the two ways out.
  putRoom(0, 1, 6, 1, 10, 5);
  EXPECT_EQ(toUtf8(checkCorridors()), "1階の部屋に通路がない部屋があります。" + hint);

  linkRooms(0, 0, kNorth, 1, kNorth);
  EXPECT_EQ(checkCorridors(), "");
  // Two islands that do not meet pass; a stairs room needs no corridor; nor does an entrance
  // whose corridor was taken away while other rooms stand.
  putRoom(0, 2, 6, 10, 10, 14);
  putRoom(0, 3, 12, 10, 16, 14);
  linkRooms(0, 2, kNorth, 3, kNorth);
  putRoom(1, 0, 7, 11, 9, 13);
  roomOf(dungeon, 1, 0).stairs = 0;
  roomOf(dungeon, 0, 1).stairs = 1;
  roomOf(dungeon, 0, 0).links.fill(-1);
  roomOf(dungeon, 0, 1).links.fill(-1);
  EXPECT_EQ(checkCorridors(), "");
  // The highest floor with a lonely room is named.
  putRoom(1, 1, 2, 2, 6, 6);
  putRoom(2, 1, 2, 2, 6, 6);
  putRoom(0, 4, 2, 14, 4, 16);
  EXPECT_EQ(toUtf8(checkCorridors()), "3階の部屋に通路がない部屋があります。" + hint);
  const std::vector<TLonelyRoom> lonely = roomsWithoutWay(dungeon);
  ASSERT_EQ(lonely.size(), 3u);
  EXPECT_EQ(lonely[0].floor * 10 + lonely[0].slot, 4);
  EXPECT_EQ(lonely[2].floor * 10 + lonely[2].slot, 21);
}

}  // namespace
