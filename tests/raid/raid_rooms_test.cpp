// What a party meets in a room: the trap with its uses, and the treasure in its box.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "raid/raid_steps.h"
#include "raid_fixture.h"

namespace {

using RaidRoomTest = RaidTest;

// A rate of -1 lies below the lowest draw, so the parameter must stay signed. A high avoid value
// makes the trap hard to dodge: against a speed of 5, 99 always hits and -1 never does.
TTrapData trapKind(int8_t rate, int32_t avoid, int32_t damage) {
  TTrapData t;
  t.name = sj("落とし穴");
  t.rate = rate;
  t.avoid = avoid;
  t.damage = damage;
  return t;
}

TEST_F(RaidRoomTest, EachTrapLosesAUseWhateverHappens) {
  struct TCase {
    int8_t rate;
    int32_t avoid, speed, uses;
    bool hits;
  } cases[] = {
      {100, 0, 0, 1, true},    // speed 0 never avoids
      {100, 99, 5, 3, true},   // always goes off
      {-1, 99, 5, 2, false},   // rate below every draw: fails
      {100, -1, 5, 1, false},  // always avoided
  };
  for (const TCase& c : cases) {
    trap_table[2] = trapKind(c.rate, c.avoid, 7);
    TRoom& room = roomOf(dungeon, 0, 1);
    room.trap = 2;
    room.trap_uses = c.uses;
    visitor_table[1] = visitor("ぬすっと", kVisitorThief, 20, 10);
    visitor_table[1].speed = c.speed;
    TRaidProgress p = progressAt({0, 1});
    // Setting the step by hand makes the one raidStep call play the trap alone, without the steps
    // that lead up to it.
    p.step = kStepTrap;
    TQuietView view;
    ASSERT_TRUE(raidStep(p, view));
    EXPECT_EQ(p.step, kStepMonster);
    EXPECT_EQ(visitor_table[1].hp, c.hits ? 13 : 20);
    // The points come from the trap's damage, 7 / 3 + 1 = 3 in whole numbers, and are earned even
    // when the trap fails or is avoided.
    EXPECT_EQ(visitor_table[1].points, 7 / 3 + 1);
    EXPECT_EQ(room.trap_uses, c.uses - 1);
    EXPECT_EQ(room.trap, c.uses == 1 ? kNone : 2);
    ASSERT_EQ(view.kinds.size(), 1u);
    EXPECT_EQ(view.kinds[0], c.hits ? kRaidTrapHit : kRaidTrapFailed);
    const std::string left = "残り発動回数：" + std::to_string(c.uses - 1) + "回";
    EXPECT_NE(toUtf8(view.texts[0]).find(left), std::string::npos) << toUtf8(view.texts[0]);
  }
}

TEST_F(RaidRoomTest, ATrapThatFellsTheLeaderSendsTheRaidToTheFall) {
  trap_table[0] = trapKind(100, 99, 25);
  roomOf(dungeon, 0, 1).trap = 0;
  roomOf(dungeon, 0, 1).trap_uses = 5;
  TRaidProgress p = progressAt({0, 1});
  p.step = kStepTrap;
  TQuietView view;
  ASSERT_TRUE(raidStep(p, view));
  EXPECT_EQ(p.step, kStepFell);
  // after_step keeps the step that would have come next without the fall, so the raid's place is
  // not lost while the fall is dealt with.
  EXPECT_EQ(p.after_step, kStepMonster);
  EXPECT_EQ(toUtf8(view.texts[0]),
            "<トラップ成功！！>\rぬすっとに25のダメージを与えた！\r残り発動回数：4回");
}

TEST_F(RaidRoomTest, ASaveWithNoUsesLeftLosesTheTrap) {
  trap_table[0] = trapKind(100, 99, 1);
  roomOf(dungeon, 0, 1).trap = 0;
  // Taking a use off 0 gives -1, so a check for exactly zero after the subtraction would keep this
  // trap in the room.
  roomOf(dungeon, 0, 1).trap_uses = 0;
  TRaidProgress p = progressAt({0, 1});
  p.step = kStepTrap;
  TQuietView view;
  ASSERT_TRUE(raidStep(p, view));
  EXPECT_EQ(roomOf(dungeon, 0, 1).trap, kNone);
}

void putTreasure(uint8_t find_rate, uint8_t trap_rate, int32_t trap_damage) {
  box_table[1].name = sj("木箱");
  box_table[1].find_rate = find_rate;
  box_table[1].trap_rate = trap_rate;
  box_table[1].trap_avoid = 99;
  box_table[1].trap_damage = trap_damage;
  item_table[4].name = sj("銀の杯");
  TRoom& room = roomOf(dungeon, 0, 1);
  room.box = 1;
  room.treasure = 4;
}

TEST_F(RaidRoomTest, TreasureFoundMissedOrGuardedByItsBox) {
  struct TCase {
    uint8_t find_rate, trap_rate;
    bool found;
    int32_t kind, hp;
  } cases[] = {
      {100, kBoxHasNoTrap, true, kRaidFound, 20},
      {100, 100, true, kRaidBoxTrap, 11},
      {0, 100, false, kRaidNotFound, 20},
  };
  for (const TCase& c : cases) {
    putTreasure(c.find_rate, c.trap_rate, 9);
    visitor_table[1] = visitor("ぬすっと", kVisitorThief, 20, 10);
    TRaidProgress p = progressAt({0, 1});
    p.step = kStepTreasure;
    TQuietView view;
    ASSERT_TRUE(raidStep(p, view));
    EXPECT_EQ(p.step, kStepChoose);
    const TRoom& room = roomOf(dungeon, 0, 1);
    EXPECT_EQ(room.treasure, c.found ? kNone : 4);
    EXPECT_EQ(room.box, c.found ? kNone : 1);
    EXPECT_EQ(p.state.party.taken[0], c.found ? 4 : -1);
    // The points follow the box's trap damage, 9 / 3 + 1 = 4, even for the box with no trap. A
    // missed treasure earns nothing, and its box stays quiet even at a trap rate of 100.
    EXPECT_EQ(visitor_table[1].points, c.found ? 9 / 3 + 1 : 0);
    EXPECT_EQ(visitor_table[1].hp, c.hp);
    ASSERT_EQ(view.kinds.size(), 1u);
    EXPECT_EQ(view.kinds[0], c.kind);
  }
}

TEST_F(RaidRoomTest, TheBoxTrapTextShowsTheFindingFirst) {
  // A damage of 30 fells the leader, so the one step has to report both the finding and the trap
  // in a single text and still remember that choosing a room comes next.
  putTreasure(100, 100, 30);
  TRaidProgress p = progressAt({0, 1});
  p.step = kStepTreasure;
  TQuietView view;
  ASSERT_TRUE(raidStep(p, view));
  EXPECT_EQ(toUtf8(view.texts[0]),
            "ぬすっとは宝を発見した！！。\r\r銀の杯を取られた・・・???木箱のトラップが発動した。"
            "\r\rぬすっとは30のダメージを受けた。");
  EXPECT_EQ(p.step, kStepFell);
  EXPECT_EQ(p.after_step, kStepChoose);
}

TEST_F(RaidRoomTest, AFullPartyLeavesTheTreasureInItsBox) {
  putTreasure(100, kBoxHasNoTrap, 0);
  TRaidProgress p = progressAt({0, 1});
  // 0 is an item's number and -1 an empty slot, so filling with 0 occupies every slot. The find
  // rate of 100 rules out a failed search as the reason the treasure stays.
  p.state.party.taken.fill(0);
  p.step = kStepTreasure;
  TQuietView view;
  ASSERT_TRUE(raidStep(p, view));
  EXPECT_EQ(roomOf(dungeon, 0, 1).treasure, 4);
}

}  // namespace
