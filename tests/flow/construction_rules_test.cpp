// The construction commands' rules: their refusals, prices, the builds and contents given back
// on removal, stairs, orders by friendship, the floor switch, and a save that keeps the grid.
#include "flow/construction/construction_rules.h"

#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_placement.h"
#include "flow/construction/construction_texts.h"
#include "state/save_file.h"
#include "support/town_fixture.h"

namespace {

// Drives the construction rules straight on the global state (dungeon, hero, stock, hut) that
// SetUp prepares for each test. A rule comes as a pair: a refusal function gives the CP932 message
// for the player, or an empty string when the step is allowed, and a separate action then changes
// rooms, stock and money. The tests set values on both sides of a limit, ask for the refusal, run
// the action and read the records back. The cell given for a room is its top left corner.
constexpr int32_t kMiddle = cellIndex(7, 7);      // a 5 x 5 room at columns/rows 7..11
constexpr int32_t kNorthEast = cellIndex(13, 2);  // a 5 x 5 room at columns 13..17, rows 2..6

class ConstructionTest : public TownTest {
 protected:
  // Room sizes, prices and the monster's size are set here because the expected numbers below are
  // worked out from them. The grid is rebuilt last, so that it matches the rooms before a test
  // compares it.
  void SetUp() override {
    TownTest::SetUp();
    for (int32_t k : {0, 1}) {  // two kinds of one size: a build goes back to the first
      room_kind_table[static_cast<size_t>(k)].width = 5;
      room_kind_table[static_cast<size_t>(k)].height = 5;
      room_kind_table[static_cast<size_t>(k)].build_price = 60;
    }
    room_kind_table[2].width = 3;
    room_kind_table[2].height = 3;
    room_kind_table[2].build_price = 20;
    trap_table[3].uses = 4;
    hut.monsters[0].size = 2;
    hero.money = 1000;
    rebuildGrid();
  }
  static std::string u(const std::string& cp932) { return toUtf8(cp932); }
  // Returns the slot the new room went into, or -1 when buildRoom refuses. The slot has to be read
  // before building, since afterwards it is no longer empty.
  static int32_t build(int32_t kind, int32_t cell) {
    const int32_t before = firstEmptySlot();
    return buildRoom(kind, cell) ? before : -1;
  }
};

// Floor 1 starts without rooms, while floor 0 already has the entrance in slot 0. That one room is
// enough for both the corridor and the removal command, and 30 is the lowest sum that lets a
// corridor start.
TEST_F(ConstructionTest, TheMenuCommandsRefuseWithTheirMessages) {
  dungeon.floor = 1;  // no room at all up here
  EXPECT_EQ(u(corridorRefusal()), "通路を繋げる部屋が足りません。(Please Click!!)");
  EXPECT_EQ(u(removalRefusal()), "撤去する部屋がありません。(Please Click!!)");
  EXPECT_EQ(u(pickRoomKind(0).refusal), "この階には階段がありません。(Please Click!!)");
  dungeon.floor = 0;
  EXPECT_EQ(corridorRefusal(), "") << "one room is enough to go on";
  EXPECT_EQ(removalRefusal(), "");
  hero.money = 29;
  EXPECT_EQ(u(corridorRefusal()), "お金が足りません・・・。(Please Click!!)");
  hero.money = 30;
  EXPECT_EQ(corridorRefusal(), "");
}

TEST_F(ConstructionTest, ARoomCostsItsKindsPriceAndOneBuild) {
  hero.money = 59;
  EXPECT_EQ(u(pickRoomKind(0).refusal), "お金が足りません・・・。(Please Click!!)");
  hero.money = 60;
  const TKindPick p = pickRoomKind(0);
  EXPECT_EQ(p.refusal, "");
  EXPECT_EQ(p.kind, 0);
  EXPECT_FALSE(buildRoom(0, cellIndex(2, 2))) << "on the entrance: nothing built, nothing paid";
  EXPECT_EQ(hero.money, 60);
  EXPECT_EQ(build(0, kMiddle), 1);
  EXPECT_EQ(hero.money, 0);
  EXPECT_EQ(stock.room_builds[0], 2);
  EXPECT_EQ(currentRoom(1).left, 7);
  // The edges are inclusive: a room 5 wide and high from cell 7 ends at 7 + 5 - 1 = 11.
  EXPECT_EQ(currentRoom(1).bottom, 11);

  // The list counts only kinds with builds left: with kind 0 used up, entry 0 is kind 2.
  stock.room_builds[0] = 0;
  stock.room_builds[2] = 1;
  hero.money = 100;
  // The argument is a position in the shown list, not a kind number. Only kind 2 has builds left,
  // so position 0 gives kind 2 and position 1 gives -1.
  EXPECT_EQ(pickRoomKind(0).kind, 2);
  EXPECT_EQ(pickRoomKind(1).kind, -1);

  // A full floor.
  for (int32_t s = 2; s < kRoomsPerFloor; ++s) currentRoom(s).left = 30;
  // A slot is free while its left is -1, so the loop fills every slot after the room in slot 1.
  // The 100 in hand covers kind 2's price of 20, which leaves the full floor as the reason.
  EXPECT_EQ(u(pickRoomKind(0).refusal), "これ以上出来ません。(Please Click!!)");
}

// Each room has four link entries, -1 when free, and a corridor is written into both rooms. Room 1
// takes room 0 in entry 0 and then room 2 in entry 1.
TEST_F(ConstructionTest, CorridorsTakeTheFirstFreeLinkOfBothRoomsAndCost30) {
  ASSERT_EQ(build(0, kMiddle), 1);
  ASSERT_EQ(build(0, kNorthEast), 2);
  hero.money = 100;
  EXPECT_EQ(linkSecondRefusal(0, 1), "");
  linkRooms(0, 1);
  EXPECT_EQ(hero.money, 70);
  EXPECT_EQ(currentRoom(0).links[0], 1);
  EXPECT_EQ(currentRoom(1).links[0], 0);
  EXPECT_EQ(u(linkSecondRefusal(0, 1)), "すでに通路が繋がっています。(Please Click!!)");
  EXPECT_EQ(u(linkSecondRefusal(1, 0)), "すでに通路が繋がっています。(Please Click!!)");
  linkRooms(2, 1);
  EXPECT_EQ(currentRoom(1).links[1], 2) << "the next free entry, whatever the rooms' sides";

  // All four entries are filled by hand. Room 0 still has free entries, so the second refusal
  // comes from room 2 being full.
  currentRoom(2).links = {0, 1, 3, 4};
  EXPECT_EQ(u(linkFirstRefusal(2)), "この部屋はこれ以上通路を繋げません。(Please Click!!)");
  EXPECT_EQ(u(linkSecondRefusal(0, 2)), "この部屋はこれ以上通路を繋げません。(Please Click!!)");
}

TEST_F(ConstructionTest, RemovingACorridorClearsBothEnds) {
  ASSERT_EQ(build(0, kMiddle), 1);
  linkRooms(0, 1);
  const auto with_corridor = dungeon.grid[0];
  // The rooms are named in the opposite order to linkRooms; both ends must be cleared either way.
  removeCorridor(1, 0);
  EXPECT_EQ(currentRoom(0).links[0], -1);
  EXPECT_EQ(currentRoom(1).links[0], -1);
  EXPECT_NE(dungeon.grid[0], with_corridor) << "the corridor is gone from the grid";
}

// The contents are written directly into the records, so each count has a known start: boxes go
// from 2 to 3, items from 0 to 1, and traps stay at the limit of 9. The corridors must also vanish
// from rooms 0 and 2, or their links would point at an empty slot.
TEST_F(ConstructionTest, DismantlingGivesEverythingBack) {
  ASSERT_EQ(build(1, kMiddle), 1);  // built from kind 1, of kind 0's size
  ASSERT_EQ(build(0, kNorthEast), 2);
  linkRooms(0, 1);
  linkRooms(2, 1);
  TRoom& r = currentRoom(1);
  r.trap = 3;
  r.box = 5;
  r.treasure = 7;
  r.monster = 0;
  hut.placed[0] = 1;
  stock.traps[3] = 9;
  stock.boxes[5] = 2;
  stock.room_builds = {1, 1, -1, -1, -1, -1, -1, -1, -1, -1};

  EXPECT_EQ(dismantleRefusal(1), "");
  dismantleRoom(1);
  EXPECT_EQ(currentRoom(1).left, -1) << "the slot is free";
  EXPECT_EQ(currentRoom(0).links[0], -1);
  EXPECT_EQ(currentRoom(2).links[0], -1);
  EXPECT_EQ(stock.traps[3], 9) << "never more than nine";
  EXPECT_EQ(stock.boxes[5], 3);
  EXPECT_EQ(stock.items[7], 1);
  EXPECT_EQ(hut.placed[0], 0);
  // The build is matched by size, not by the kind used: the room came from kind 1, yet kind 0 goes
  // from 1 to 2.
  EXPECT_EQ(stock.room_builds[0], 2) << "the first kind of the size gets the build";
  EXPECT_EQ(stock.room_builds[1], 1);
  EXPECT_EQ(u(dismantleRefusal(0)), "入り口は撤去出来ません。(Please Click!!)");
  EXPECT_EQ(u(furnishRefusal(0)), "ダンジョン入り口には配置出来ません。(Please Clieck!!)");
}

// A count of -1 marks an unlearned kind and 0 a learned one with no builds left. Adding the
// returned build to kind 0 would turn -1 into 0, so it must go to kind 1 instead.
TEST_F(ConstructionTest, AnUnlearnedKindOfTheSizeStaysUnlearned) {
  ASSERT_EQ(build(1, kMiddle), 1);
  stock.room_builds[0] = -1;
  stock.room_builds[1] = 0;
  dismantleRoom(1);
  EXPECT_EQ(stock.room_builds[0], -1);
  EXPECT_EQ(stock.room_builds[1], 1);
}

TEST_F(ConstructionTest, StairsRules) {
  ASSERT_EQ(build(0, kMiddle), 1);
  hero.money = 299;
  EXPECT_EQ(u(stairsRefusal(1)), "階段を作るには300円必要です。(Please Clieck!!)");
  hero.money = 300;
  ASSERT_EQ(stairsRefusal(1), "");
  buildStairs(1);
  EXPECT_EQ(hero.money, 0);
  EXPECT_EQ(currentRoom(1).stairs, 1);
  // Building stairs also creates the arrival room in slot 0 of the floor above. It is 3 x 3 around
  // the centre of the room below: columns 7..11 have their middle at 9, which gives 8..10.
  const TRoom& arrival = roomOf(dungeon, 1, 0);
  EXPECT_EQ((std::array{arrival.left, arrival.top, arrival.right, arrival.bottom}),
            (std::array{8, 8, 10, 10}));
  EXPECT_EQ(arrival.stairs, 0);
  EXPECT_EQ(arrival.links, (std::array<int8_t, 4>{-1, -1, -1, -1}));

  // With money to spare, the refusals that follow can't be about the price.
  hero.money = 1000;
  EXPECT_EQ(u(stairsRefusal(0)), "この階にはすでに階段があります。(Please Clieck!!)");
  EXPECT_EQ(u(dismantleRefusal(1)), "上の階に部屋が存在します。(Please Click!!)");

  dungeon.floor = 1;
  EXPECT_EQ(pickRoomKind(0).refusal, "") << "the stairs make floor 1 buildable";
  EXPECT_EQ(u(dismantleRefusal(0)), "階段のある部屋の撤去は下の部屋を撤去。(Please Click!!)");
  EXPECT_EQ(u(stairsRefusal(0)), "この部屋にはすでに階段があります。(Please Clieck!!)");
  dungeon.floor = 2;
  EXPECT_EQ(u(stairsRefusal(0)), "この階では階段は作れません。(Please Clieck!!)");
}

// Each limit belongs to the higher step: 19 offers one order and 20 offers two, and the same holds
// at 50, 300 and 500.
TEST_F(ConstructionTest, OrdersOfferedByFriendship) {
  struct TCase {
    int32_t friendship;
    std::array<bool, kOrders> offered;
  } cases[] = {
      {0, {true, false, false, false, false}}, {19, {true, false, false, false, false}},
      {20, {true, true, false, false, false}}, {49, {true, true, false, false, false}},
      {50, {true, true, true, false, false}},  {299, {true, true, true, false, false}},
      {300, {true, true, true, true, false}},  {499, {true, true, true, true, false}},
      {500, {true, true, true, true, true}},
  };
  for (const TCase& c : cases) EXPECT_EQ(ordersOffered(c.friendship), c.offered) << c.friendship;
  // Orders not yet offered keep their place as empty labels, so an entry's position stays the
  // order's number and the way back stays at 5.
  const std::vector<std::string> l = orderLabels(20);
  EXPECT_EQ(u(l[0]), "10％で攻撃");
  EXPECT_EQ(u(l[1]), "50％で攻撃");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(u(l[5]), "戻る");
}

// Walls take the outer ring, so a 3 x 3 room leaves one cell inside: monster 0 of size 2 is
// refused and monster 1 of size 0 fits.
TEST_F(ConstructionTest, ContentsOfARoom) {
  ASSERT_EQ(build(2, kMiddle), 1);  // 3 x 3: one inner cell
  EXPECT_EQ(u(orderRefusal(1)), "モンスターが配置されていません。(Please Clieck!!)");
  EXPECT_EQ(u(monsterRefusal(1, 0)),
            "体格が大きすぎてこの部屋には入りません。(Please Click!!)\r部屋のマス数：1マス");
  EXPECT_EQ(monsterRefusal(1, 1), "") << "size 0 of the small tables fits";
  placeMonster(1, 1);
  EXPECT_EQ(hut.placed[1], 1);
  EXPECT_EQ(waitingMonsters(), std::vector<int32_t>{0});
  setOrder(1, 2);
  // The order is kept with the monster in the hut, not in the room.
  EXPECT_EQ(hut.monsters[1].order, 2);
  returnMonster(1);
  EXPECT_EQ(hut.placed[1], 0);
  EXPECT_EQ(currentRoom(1).monster, kNone);

  stock.traps[3] = 2;
  setTrap(1, 3);
  // The room gets its own count of uses from the trap table, 4 for trap 3.
  EXPECT_EQ(currentRoom(1).trap_uses, 4);
  EXPECT_EQ(stock.traps[3], 1);
  clearTrap(1);
  // Unlike dismantleRoom, which returns the trap to stock, clearTrap leaves the count at 1.
  EXPECT_EQ(stock.traps[3], 1) << "a trap taken down is destroyed";

  stock.boxes[2] = 9;
  stock.boxes[4] = 1;
  stock.items[6] = 1;
  stock.items[8] = 1;
  placeBox(1, 2, 6);
  EXPECT_EQ(stock.boxes[2], 8);
  EXPECT_EQ(stock.items[6], 0);
  placeBox(1, 4, 8);  // the old box and treasure go back first
  EXPECT_EQ(stock.boxes[2], 9);
  EXPECT_EQ(stock.items[6], 1);
  EXPECT_EQ(currentRoom(1).box, 4);
  returnBox(1);
  EXPECT_EQ(stock.boxes[4], 1);
  EXPECT_EQ(stock.items[8], 1);
  EXPECT_EQ(currentRoom(1).treasure, kNone);
}

TEST_F(ConstructionTest, EquipmentAndTheFloorSwitch) {
  stock.items[3] = 1;
  stock.items[5] = 1;
  equipTreasure(3);
  EXPECT_EQ(hero.equipped, 3);
  EXPECT_EQ(stock.items[3], 0);
  equipTreasure(5);
  EXPECT_EQ(stock.items[3], 1) << "the old one goes back to store";
  unequip();
  EXPECT_EQ(hero.equipped, -1);
  EXPECT_EQ(stock.items[5], 1);

  std::vector<int32_t> floors;
  for (int i = 0; i < 4; ++i) {
    switchFloor();
    floors.push_back(currentFloor());
  }
  // The switch goes round three floors, and it needs no stairs to reach the upper ones.
  EXPECT_EQ(floors, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST_F(ConstructionTest, ASaveKeepsTheRoomsAndTheGrid) {
  ASSERT_EQ(build(0, kMiddle), 1);
  ASSERT_EQ(build(0, kNorthEast), 2);
  linkRooms(0, 1);
  linkRooms(1, 2);
  buildStairs(2);
  const TDungeon before = dungeon;
  const std::vector<uint8_t> image = saveImage();
  // A new game wipes the built rooms, so the comparison passes only if loadImage restores them.
  newGame();
  ASSERT_TRUE(loadImage(image));
  EXPECT_EQ(dungeon, before);
  TDungeon rebuilt = dungeon;
  rebuildGridOf(rebuilt);
  EXPECT_EQ(rebuilt.grid, before.grid);
}

TEST(ConstructionTexts, MenusAndLines) {
  EXPECT_EQ(constructionLabels().size(), 7u);
  EXPECT_EQ(constructionLines().size(), 8u);
  EXPECT_EQ(toUtf8(constructionLines()[2]), "部屋同士を通路で繋げる？<30円>");
  EXPECT_EQ(toUtf8(removalLabels()[4]), "部屋を撤去する");
  EXPECT_EQ(placementLines().size(), 7u);
  EXPECT_EQ(orderLines().size(), 7u);
  EXPECT_EQ(toUtf8(orderLines()[6]), "とりあえず、戻る。");
}

}  // namespace
