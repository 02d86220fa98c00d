// The state routines: the roster, treasures in use, reputation and equipment.
#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

using GameStateTest = StateTest;

TEST_F(GameStateTest, NewGameStartsWithTheHeroTwoMonstersAndTheEntrance) {
  EXPECT_EQ(hero.level, 1);
  EXPECT_EQ(hero.money, 300);
  EXPECT_EQ(hero.equipped, -1);
  ASSERT_EQ(hut.count, 2);
  EXPECT_EQ(hut.capacity, 4);
  EXPECT_EQ(hut.monsters[0].name, monster_table[0].name);
  EXPECT_EQ(hut.monsters[1].name, monster_table[1].name);
  EXPECT_EQ(hut.monsters[0].exp, 0);
  EXPECT_EQ(stock.room_builds[0], 3);
  EXPECT_EQ(stock.room_builds[1], -1);
  int rooms = 0;
  for (const auto& floor_rooms : dungeon.rooms)
    for (const TRoom& r : floor_rooms) rooms += r.left != -1;
  EXPECT_EQ(rooms, 1);
}

// Three monsters; the second sits in a room, the third in another.
class RosterTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_TRUE(addMonster(2));
    dungeon.rooms[0][1].monster = 1;
    hut.placed[1] = 1;
    dungeon.rooms[2][3].monster = 2;
    hut.placed[2] = 1;
  }
};

TEST_F(RosterTest, RemovingTheFirstRenumbersTheRoomsAndTheLaterEntries) {
  const std::string second = hut.monsters[1].name, third = hut.monsters[2].name;
  ASSERT_TRUE(removeMonster(0));
  EXPECT_EQ(hut.count, 2);
  EXPECT_EQ(hut.monsters[0].name, second);
  EXPECT_EQ(hut.monsters[1].name, third);
  EXPECT_EQ(dungeon.rooms[0][1].monster, 0);
  EXPECT_EQ(dungeon.rooms[2][3].monster, 1);
  EXPECT_EQ(hut.placed[0], 1);
  EXPECT_EQ(hut.placed[1], 1);
  EXPECT_EQ(dungeon.rooms[0][0].monster, kNone);
}

TEST_F(RosterTest, RemovingAPlacedMonsterEmptiesItsRoom) {
  ASSERT_TRUE(removeMonster(1));
  EXPECT_EQ(dungeon.rooms[0][1].monster, kNone);
  EXPECT_EQ(dungeon.rooms[2][3].monster, 1);
  EXPECT_EQ(hut.placed[1], 1);    // the former third moved down with its flag
  ASSERT_TRUE(removeMonster(1));  // the last entry
  EXPECT_EQ(hut.placed[1], 0);
  EXPECT_EQ(dungeon.rooms[2][3].monster, kNone);
  EXPECT_EQ(hut.count, 1);
}

TEST_F(RosterTest, BadRequestsShowTheParameterMessageAndChangeNothing) {
  hut.capacity = 3;
  const TMonsterHut before = hut;
  const TDungeon rooms_before = dungeon;
  EXPECT_FALSE(addMonster(0));     // full hut
  EXPECT_FALSE(removeMonster(3));  // beyond the roster
  EXPECT_FALSE(removeMonster(-1));
  hut.capacity = 200;  // a capacity beyond the 20 roster slots
  hut.count = 20;
  EXPECT_FALSE(addMonster(0));
  hut = before;
  hut.capacity = 4;
  EXPECT_FALSE(addMonster(31));  // beyond the monster table
  hut.capacity = before.capacity;
  EXPECT_EQ(hut, before);
  EXPECT_EQ(dungeon, rooms_before);
  ASSERT_EQ(boxes(), 5u);
  for (const TRecordedMessage& m : headless().messages())
    EXPECT_EQ(m.text_utf8, "パラメータの値に誤りがあります。");
}

TEST_F(GameStateTest, TreasuresInUseAndTheirReputation) {
  item_table[3].rating = 300;
  item_table[5].rating = 250;
  dungeon.rooms[0][2].treasure = 3;
  dungeon.rooms[2][6].treasure = 5;
  EXPECT_EQ(treasureReputation(), 500);  // 550 capped
  dungeon.rooms[2][6].treasure = kNone;
  EXPECT_EQ(treasureReputation(), 300);

  EXPECT_TRUE(placedAnywhere(3));
  EXPECT_FALSE(placedAnywhere(5));
  EXPECT_FALSE(placedAnywhere(-1));
  EXPECT_FALSE(treasureInUse(-1));  // nothing worn is not a treasure in use

  hero.equipped = 7;  // worn, so not in store
  EXPECT_EQ(stock.items[7], 0);
  EXPECT_TRUE(treasureInUse(7));
  EXPECT_TRUE(treasureInUse(3));
  stock.items[9] = 1;
  EXPECT_TRUE(treasureInUse(9));
  EXPECT_FALSE(treasureInUse(5));
}

TEST_F(GameStateTest, FeedAndEquipment) {
  EXPECT_EQ(feedTotal(), 6 + 4);
  hut.count = 0;
  EXPECT_EQ(feedTotal(), 0);
  // Feeds as a save may hold them: the total stops at the range's end instead of overflowing.
  hut.count = 3;
  for (size_t i = 0; i < 3; ++i) hut.monsters[i].feed = INT32_MAX - 1;
  EXPECT_EQ(feedTotal(), INT32_MAX);
  for (size_t i = 0; i < 3; ++i) hut.monsters[i].feed = INT32_MIN + 1;
  EXPECT_EQ(feedTotal(), INT32_MIN);

  item_table[2] = TItemData{"", "", 5, 6, 7, 8, 9, 0, 0};
  hero.equipped = 2;
  applyEquipment();
  EXPECT_EQ(hero.hp_bonus, 5);
  EXPECT_EQ(hero.sp_bonus, 6);
  EXPECT_EQ(hero.attack_bonus, 7);
  EXPECT_EQ(hero.speed_bonus, 8);
  EXPECT_EQ(hero.defence_bonus, 9);
  hero.equipped = -1;
  applyEquipment();
  EXPECT_EQ(
      hero.hp_bonus + hero.sp_bonus + hero.attack_bonus + hero.speed_bonus + hero.defence_bonus, 0);
}

}  // namespace
