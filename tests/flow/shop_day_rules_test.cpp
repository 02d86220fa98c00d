// The rules of a day's end and a month's settlement, on the records alone.
#include <gtest/gtest.h>

#include "flow/shop_day/day_totals.h"
#include "flow/shop_day/level_gains.h"
#include "flow/shop_day/month_rules.h"
#include "flow/shop_day/recovery.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

// Each row loads the hero and the day's three totals, applies them and checks the results. Money
// is held to 0..9999 and reputation to 0..500: 495 + 10 = 505 becomes 500. Anger stops at 0 below
// (3 - 5 gives 0) and has no smaller ceiling above than INT32_MAX. The last row adds INT32_MAX to
// INT32_MAX, so the sums must not wrap to a negative number before they are held to the bounds.
TEST(DayTotals, MoneyReputationAndAngerAreHeldToTheirBounds) {
  struct TCase {
    int32_t money, sales, reputation, rep_change, anger, anger_change;
    int32_t money_after, reputation_after, anger_after;
  };
  const TCase cases[] = {
      {9990, 50, 495, 10, 3, -5, 9999, 500, 0},
      {100, -10, 2, -3, 10, 3, 90, 0, 13},
      {5, -10, 0, 0, 0, 0, 0, 0, 0},  // a turned-away thief takes what there is, no more
      {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 9999, 500, INT32_MAX},
  };
  for (const TCase& c : cases) {
    hero = {};
    hero.money = c.money;
    hero.reputation = c.reputation;
    hero.anger = c.anger;
    day_sales = c.sales;
    day_reputation_change = c.rep_change;
    day_anger_change = c.anger_change;
    applyDayTotals();
    EXPECT_EQ(hero.money, c.money_after) << c.money << " + " << c.sales;
    EXPECT_EQ(hero.reputation, c.reputation_after) << c.reputation << " + " << c.rep_change;
    EXPECT_EQ(hero.anger, c.anger_after) << c.anger << " + " << c.anger_change;
  }
  // The totals are globals, and the last row set them to INT32_MAX; they are cleared so that no
  // later test starts from them.
  resetDayTotals();
}

// The argument is the level being reached, not the one being left. The rows test both ends of each
// band of levels, so a boundary moved by one fails: 27 gives no SP, 28 and 32 give one, 33 gives
// none again. Level 98 stands alone with its larger gains.
TEST(HeroLevel, GainsByNewLevelAtTheTablesBoundaries) {
  const TLevelGains common{5, 0, 4, 4, 4}, with_sp{5, 1, 4, 4, 4};
  const struct {
    int32_t level;
    TLevelGains gains;
  } cases[] = {
      {2, {3, 1, 2, 2, 1}}, {10, {3, 1, 2, 2, 1}}, {11, common},          {27, common},
      {28, with_sp},        {32, with_sp},         {33, common},          {44, common},
      {45, with_sp},        {49, with_sp},         {50, common},          {70, common},
      {71, with_sp},        {75, with_sp},         {76, common},          {93, common},
      {94, with_sp},        {97, with_sp},         {98, {5, 1, 9, 9, 9}}, {99, common},
      {100, common},
  };
  for (const auto& c : cases) EXPECT_EQ(heroLevelGains(c.level), c.gains) << c.level;
}

TEST(HeroLevel, OneLevelForAHundredExperienceAndNoneAtTheTop) {
  THeroStatus h;
  h.level = 10;
  h.exp = 250;
  h.hp = 7;
  h.hp_max = 20;
  h.sp = 1;
  h.sp_max = 4;
  h.attack = h.defence = h.speed = 3;
  // The gains are those of level 11, the level reached: 5 HP and no SP. Looking up the old level
  // 10 would give 3 HP and 1 SP. Current HP rises with the maximum, 7 to 12 and 20 to 25.
  const std::optional<TLevelGains> g = raiseHeroLevel(h);
  ASSERT_TRUE(g);
  EXPECT_EQ(*g, (TLevelGains{5, 0, 4, 4, 4}));
  EXPECT_EQ(h.level, 11);
  EXPECT_EQ(h.exp, 0) << "the rest of the experience is not carried";
  EXPECT_EQ(h.hp, 12);
  EXPECT_EQ(h.hp_max, 25);
  EXPECT_EQ(h.sp_max, 4);
  EXPECT_EQ(h.attack, 7);

  h.exp = 99;
  EXPECT_FALSE(raiseHeroLevel(h));
  EXPECT_EQ(h.exp, 99);

  // At level 100 a full hundred is cleared without a level or any gain, unlike a monster at its
  // top, which keeps 100.
  h.level = 100;
  h.exp = 100;
  const THeroStatus before = h;
  EXPECT_FALSE(raiseHeroLevel(h));
  EXPECT_EQ(h.exp, 0);
  EXPECT_EQ(h.level, 100);
  EXPECT_EQ(h.hp_max, before.hp_max);
}

TEST(MonsterLevel, RisesBelowTheTopAndKeepsItsExperienceThere) {
  TMonsterData m;
  m.level = 5;
  m.exp = 100;
  EXPECT_TRUE(raiseMonsterLevel(m));
  EXPECT_EQ(m.level, 6);
  EXPECT_EQ(m.exp, 0);

  m.exp = 99;
  EXPECT_FALSE(raiseMonsterLevel(m));
  EXPECT_EQ(m.exp, 99);

  // 99 is the top level, and 120 lies beyond it: such a level is neither raised nor cut back. The
  // experience is held at 100, so 150 becomes 100.
  for (int32_t top : {99, 120}) {
    m.level = top;
    m.exp = 150;
    EXPECT_FALSE(raiseMonsterLevel(m));
    EXPECT_EQ(m.level, top);
    EXPECT_EQ(m.exp, 100);
  }
}

TEST(MonsterLevel, EachTrainingGainsOneStrengthAndLosesAnotherNeverBelowOne) {
  TMonsterData base;
  base.hp = 10;
  base.hp_max = 20;
  base.sp = 4;
  base.sp_max = 5;
  base.attack = 6;
  base.defence = 7;
  base.speed = 8;
  struct TStats {
    int32_t hp, hp_max, sp, sp_max, attack, defence, speed;
    bool operator==(const TStats&) const = default;
  };
  const auto stats = [](const TMonsterData& m) {
    return TStats{m.hp, m.hp_max, m.sp, m.sp_max, m.attack, m.defence, m.speed};
  };
  // Answer 0 adds 15 to HP and its maximum and takes 1 speed; 1 adds 3 to SP and its maximum for 1
  // attack; 2 adds 5 attack for 1 defence; 3 adds 10 defence for 2 HP and 2 maximum HP; 4 adds 10
  // speed for 1 SP and 1 maximum SP. An answer outside 0..4 changes nothing.
  const struct {
    int32_t answer;
    TStats after;
  } cases[] = {
      {0, {25, 35, 4, 5, 6, 7, 7}},  {1, {10, 20, 7, 8, 5, 7, 8}},  {2, {10, 20, 4, 5, 11, 6, 8}},
      {3, {8, 18, 4, 5, 6, 17, 8}},  {4, {10, 20, 3, 4, 6, 7, 18}}, {5, {10, 20, 4, 5, 6, 7, 8}},
      {-1, {10, 20, 4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    TMonsterData m = base;
    trainMonster(m, c.answer);
    EXPECT_TRUE(stats(m) == c.after) << "answer " << c.answer;
  }

  // The floors: what is at 1 (or 2 under a loss of 2) stops at 1; a 0 stays 0.
  TMonsterData low;
  low.hp = 2;
  low.hp_max = 1;
  low.speed = 1;
  low.attack = 0;
  // Training 3 takes 2 from each: HP 2 - 2 = 0 and maximum 1 - 2 = -1 are both brought up to 1.
  trainMonster(low, 3);
  EXPECT_EQ(low.hp, 1);
  EXPECT_EQ(low.hp_max, 1);
  trainMonster(low, 0);
  EXPECT_EQ(low.speed, 1);
  trainMonster(low, 1);
  EXPECT_EQ(low.attack, 0);
}

TEST(Recovery, WaitingMonstersHealPlacedOnesOnlyGrowFonder) {
  TMonsterHut h;
  h.count = 3;
  h.monsters[0].hp = 0;  // knocked out, waiting
  h.monsters[0].hp_max = 30;
  h.monsters[0].friendship = 100;
  h.monsters[1].hp = 0;  // knocked out, placed
  h.monsters[1].hp_max = 30;
  h.monsters[1].friendship = 100;
  h.placed[1] = 1;
  h.monsters[2].hp = 25;  // waiting, nearly whole
  h.monsters[2].hp_max = 30;
  h.monsters[2].sp = 0;
  h.monsters[2].sp_max = 6;
  h.monsters[2].friendship = 995;
  h.monsters[3].hp = 1;  // beyond count: untouched
  recoverMonsters(h);
  EXPECT_EQ(h.monsters[0].hp, 1);
  // The knocked-out monster that waits keeps a third of its friendship and then gains the night's
  // 10: 100 / 3 = 33, and 43 in all. Adding first would give 110 / 3 = 36. The placed one loses
  // nothing and goes from 100 to 110.
  EXPECT_EQ(h.monsters[0].friendship, 100 / 3 + 10);
  EXPECT_EQ(h.monsters[1].hp, 0);
  EXPECT_EQ(h.monsters[1].friendship, 110);
  EXPECT_EQ(h.monsters[2].hp, 30);
  // SP is filled to its maximum in one night, here from 0 to 6, while HP comes back by thirds.
  EXPECT_EQ(h.monsters[2].sp, 6);
  EXPECT_EQ(h.monsters[2].friendship, 1000);
  EXPECT_EQ(h.monsters[3].hp, 1);
  EXPECT_EQ(h.monsters[3].friendship, 0);
}

// A waiting monster heals a third of its maximum, rounded down, and never past the maximum.
TEST(Recovery, AWaitingMonsterHealsAThirdOfItsMaximum) {
  struct TCase {
    int32_t hp, hp_max, want;
  };
  // The third is rounded down before it is added: 31 / 3 = 10 takes 10 to 20, and 2 / 3 = 0 leaves
  // 1 as it was. HP above the maximum is brought down to it, 40 to 30.
  for (const TCase& k : {TCase{5, 30, 15}, TCase{10, 31, 20}, TCase{1, 2, 1}, TCase{25, 30, 30},
                         TCase{40, 30, 30}}) {
    TMonsterHut h;
    h.count = 1;
    h.monsters[0].hp = k.hp;
    h.monsters[0].hp_max = k.hp_max;
    recoverMonsters(h);
    EXPECT_EQ(h.monsters[0].hp, k.want) << k.hp << " of " << k.hp_max;
  }
}

TEST(Recovery, TheHeroRegainsAThirdOfHisHpAndHalfHisSpWithTheBonus) {
  THeroStatus h;
  h.hp = 1;
  h.hp_max = 20;
  h.hp_bonus = 10;
  h.sp = 0;
  h.sp_max = 4;
  h.sp_bonus = 2;
  // The bonus counts towards the maximum: 20 + 10 = 30 HP gives back 10, so 1 becomes 11, and 4 +
  // 2 = 6 SP gives back 3. Two more nights would make 31 HP, which stops at 30.
  recoverHero(h);
  EXPECT_EQ(h.hp, 11);
  EXPECT_EQ(h.sp, 3);
  recoverHero(h);
  recoverHero(h);
  EXPECT_EQ(h.hp, 30);
  EXPECT_EQ(h.sp, 6);
}

TEST(Month, ChargesAndWhatTheMoneyComesTo) {
  // The argument is the hero's anger. The three values fit 5 plus 5 for each full ten: 25 has two
  // tens and gives 15, 99 has nine and gives 50.
  EXPECT_EQ(debtRepayment(25), 15);
  EXPECT_EQ(debtRepayment(0), 5);
  EXPECT_EQ(debtRepayment(99), 50);

  hero = {};
  hut = {};
  hero.money = 40;
  hero.anger = 25;
  hut.tax = 20;
  hut.count = 2;
  hut.monsters[0].feed = 3;
  hut.monsters[1].feed = 4;
  // The charges are read from the global hero and hut: 15 repayment + 20 tax + 7 feed = 42, which
  // leaves 40 - 42 = -2.
  const TMonthCharges c = monthCharges();
  EXPECT_EQ(c.feed, 7);
  EXPECT_EQ(c.total, 42);
  EXPECT_EQ(c.remaining, -2);
  EXPECT_EQ(toUtf8(monthText(c, hero.money)),
            "　一月の決済\r現在の所持金：40円\r\r借金の返済金額：15円\r小屋の固定資産税：20円\r"
            "魔物のエサ代：7円\r\r合計金額：借金返済失敗・・・");
  // The shortfall stays on the hero as negative money; a day's losses, by contrast, stop at 0.
  payMonth(c);
  EXPECT_EQ(hero.money, -2);

  // Money equal to the charges counts as paid: 0 remaining prints an amount, and the failure text
  // is kept for a negative rest.
  hero.money = 42;
  const std::string paid = toUtf8(monthText(monthCharges(), 42));
  EXPECT_EQ(paid.substr(paid.rfind("合計")), "合計金額：0円");
}

TEST(Month, TheHutGrowsWhileThereIsRoomAndMoney) {
  // The offer needs at least 100 money and a capacity below 20; 99 money or a capacity of exactly
  // 20 is already refused.
  const struct {
    int32_t money;
    uint8_t capacity;
    bool offered;
  } cases[] = {{100, 19, true}, {99, 5, false}, {500, 20, false}, {500, 25, false}};
  for (const auto& c : cases) {
    TMonsterHut h;
    h.capacity = c.capacity;
    EXPECT_EQ(hutExtensionOffered(c.money, h), c.offered) << c.money << " " << int{c.capacity};
  }
  hero = {};
  hut = {};
  hero.money = 150;
  hut.capacity = 8;
  hut.tax = 30;
  // One enlargement costs 100 now and adds one place, and it also raises the tax by 10, which
  // later settlements charge.
  enlargeHut();
  EXPECT_EQ(hero.money, 50);
  EXPECT_EQ(hut.capacity, 9);
  EXPECT_EQ(hut.tax, 40);
}

}  // namespace
