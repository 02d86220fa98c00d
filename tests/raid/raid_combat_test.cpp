// The exchange of blows by the monster's order, the experience and points it gives, and the
// leader handing over when it falls or tires.
#include "raid/raid_combat.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "raid/raid_steps.h"
#include "raid_fixture.h"

namespace {

using RaidFightTest = RaidTest;

TMonsterData monster(uint8_t order, int32_t speed = 1) {
  TMonsterData m;
  m.name = sj("ポヨン");
  m.hp = m.hp_max = 50;
  m.sp = m.sp_max = 10;
  m.attack = 14;  // against defence 0 a base damage of 5, with no random part
  m.defence = 0;
  m.speed = speed;
  m.level = 1;
  m.order = order;
  return m;
}

TEST(RaidExchange, EachOrderScalesBothBlows) {
  // Bases: 5 to the visitor (attack 14), 3 to the monster (attack 10).
  struct TCase {
    uint8_t order;
    int32_t to_visitor, to_monster;
  } cases[] = {{0, 1, 1}, {1, 3, 3}, {2, 6, 4}, {3, 9, 5}, {4, 11, 7}};
  const TVisitorData l = visitor("ぬすっと", kVisitorThief, 20, 10);
  for (const TCase& c : cases) {
    const TRaidExchange e = raidExchange(monster(c.order), l);
    EXPECT_EQ(e.to_visitor, c.to_visitor) << int(c.order);
    EXPECT_EQ(e.to_monster, c.to_monster) << int(c.order);
  }
  const TRaidExchange e = raidExchange(monster(2), l);
  EXPECT_EQ(toUtf8(e.monster_text), "ポヨンの攻撃　＞＞\rぬすっとは6のダメージを受けた。");
  EXPECT_EQ(toUtf8(e.visitor_text), "ぬすっとの攻撃　＞＞\rポヨンは4のダメージを受けた。");
}

TEST(RaidExchange, AFighterWithoutStaminaStrikesForNothing) {
  TMonsterData m = monster(4);
  m.sp = 0;
  TVisitorData l = visitor("ぬすっと", kVisitorThief, 20, 0);
  const TRaidExchange e = raidExchange(m, l);
  EXPECT_EQ(e.to_visitor, 0);
  EXPECT_EQ(e.to_monster, 0);
  EXPECT_EQ(toUtf8(e.monster_text), "ポヨンはスタミナが切れて動けない・・・");
  EXPECT_TRUE(isTiredText(e.visitor_text));
}

TEST(RaidExp, ThirtyOverLevelPlusFive) {
  EXPECT_EQ(raidExp(1, 6), 30);
  EXPECT_EQ(raidExp(5, 3), 9);
  EXPECT_EQ(raidExp(0, 1), 6);
  EXPECT_EQ(raidExp(25, 1), 1);
}

// One room visit with monster m in room 1: what the leader and the monster have afterwards.
struct TFightResult {
  int32_t step, after, visitor_hp, visitor_sp, points, monster_hp, monster_sp, exp;
};

TFightResult fightIn(TMonsterData m, TVisitorData l) {
  hut.count = 1;
  hut.monsters[0] = m;
  hut.placed[0] = 1;
  roomOf(dungeon, 0, 1).monster = 0;
  visitor_table[1] = l;
  TRaidProgress p;
  p.state = raidStart(partyOf(0, {1, 2, -1}));
  p.target = {0, 1};
  p.step = kStepMonster;
  TQuietView view;
  EXPECT_TRUE(raidStep(p, view));
  const TVisitorData& v = visitor_table[1];
  const TMonsterData& h = hut.monsters[0];
  return {p.step, p.after_step, v.hp, v.sp, v.points, h.hp, h.sp, h.exp};
}

TEST_F(RaidFightTest, WhoStrikesFirstAndWhatEachBlowGives) {
  // Order 100 %: d1 = 6 to the visitor, d2 = 4 to the monster.
  const TVisitorData l = visitor("ぬすっと", kVisitorThief, 20, 10);
  {
    // Visitor first (speed 5 against 5): points 4/2+1 + 6/2+1; exp raidExp(1, 3) + 4 +
    // raidExp(1, 6).
    const TFightResult r = fightIn(monster(2, 5), l);
    EXPECT_EQ(r.step, kStepTreasure);
    EXPECT_EQ(r.visitor_hp, 14);
    EXPECT_EQ(r.visitor_sp, 9);
    EXPECT_EQ(r.points, 3 + 4);
    EXPECT_EQ(r.monster_hp, 46);
    EXPECT_EQ(r.monster_sp, 9);
    EXPECT_EQ(r.exp, 15 + 4 + 30);
  }
  {
    // Monster first: no raidExp for its blow while the visitor stands.
    const TFightResult r = fightIn(monster(2, 6), l);
    EXPECT_EQ(r.step, kStepTreasure);
    EXPECT_EQ(r.points, 4 + 3);
    EXPECT_EQ(r.exp, 4 + 15);
  }
  {
    // The visitor falls to the monster's first blow: raidExp for it, and step 7 then 5.
    TVisitorData weak = l;
    weak.hp = 6;
    const TFightResult r = fightIn(monster(2, 6), weak);
    EXPECT_EQ(r.step, kStepFell);
    EXPECT_EQ(r.after, kStepTreasure);
    EXPECT_EQ(r.exp, 4 + 30);
    EXPECT_EQ(r.monster_hp, 50);
  }
  {
    // The monster falls to the visitor's blow: the leader gets its damage again as points.
    TMonsterData m = monster(2, 5);
    m.hp = 4;
    const TFightResult r = fightIn(m, l);
    EXPECT_EQ(r.step, kStepDefeated);
    EXPECT_EQ(r.points, 3 + 4);
    EXPECT_EQ(r.monster_sp, 10);
  }
  {
    // A tired monster deals nothing and gains nothing from its blow; the visitor still pays 1 SP.
    TMonsterData m = monster(2, 5);
    m.sp = 0;
    const TFightResult r = fightIn(m, l);
    EXPECT_EQ(r.visitor_hp, 20);
    EXPECT_EQ(r.visitor_sp, 9);
    EXPECT_EQ(r.exp, 15 + raidExp(1, 0));
  }
}

TEST_F(RaidFightTest, ADefeatedMonsterGoesBackToTheHut) {
  hut.count = 1;
  hut.monsters[0] = monster(2);
  hut.placed[0] = 1;
  roomOf(dungeon, 0, 1).monster = 0;
  TRaidProgress p = progressAt({0, 1});
  p.step = kStepDefeated;
  TQuietView view;
  ASSERT_TRUE(raidStep(p, view));
  EXPECT_EQ(p.step, kStepTreasure);
  EXPECT_EQ(hut.monsters[0].hp, 0);
  EXPECT_EQ(hut.placed[0], 0);
  EXPECT_EQ(roomOf(dungeon, 0, 1).monster, kNone);
  EXPECT_EQ(toUtf8(view.texts.at(0)), "ポヨンは倒れたので、\r飼育部屋へ戻されました。");
}

TEST_F(RaidFightTest, TheLeaderHandsOver) {
  struct TCase {
    int32_t hp0, sp0, hp1, sp1, hp2, sp2;
    std::array<int32_t, 3> order;
    int32_t step;
    uint8_t heading_home;
  } cases[] = {
      {0, 5, 10, 5, 10, 5, {2, 3, 1}, kStepTreasure, 1},   // fell: the second leads
      {10, 0, 10, 5, 10, 5, {2, 3, 1}, kStepTreasure, 1},  // tired: the second leads
      {10, 0, 10, 0, 10, 5, {3, 2, 1}, kStepTreasure, 1},  // tired, second tired: the third
      {0, 5, 0, 5, 10, 5, {3, 2, 1}, kStepTreasure, 1},    // fell, second fallen: the third
      {10, 0, 10, 0, 10, 0, {1, 2, 3}, kStepTreasure, 0},  // all tired: home
      {0, 5, 0, 5, 0, 5, {1, 2, 3}, kStepWipedOut, 1},     // all fallen
  };
  for (const TCase& c : cases) {
    visitor_table[1].hp = c.hp0, visitor_table[1].sp = c.sp0;
    visitor_table[2].hp = c.hp1, visitor_table[2].sp = c.sp1;
    visitor_table[3].hp = c.hp2, visitor_table[3].sp = c.sp2;
    TRaidProgress p = progressAt({0, 1});
    p.step = kStepFell;
    p.after_step = kStepTreasure;
    TQuietView view;
    ASSERT_TRUE(raidStep(p, view));
    EXPECT_EQ(p.state.party.members, c.order) << c.hp0 << c.sp0 << c.hp1 << c.sp1;
    EXPECT_EQ(p.step, c.step);
    EXPECT_EQ(p.state.heading_home, c.heading_home);
  }
}

}  // namespace
