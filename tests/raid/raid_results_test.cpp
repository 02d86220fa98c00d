// Each ending's settlement: fees, reputation, anger, money, treasures, the report and the
// clean-up.
#include "raid/raid_results.h"

#include <gtest/gtest.h>

#include "raid_fixture.h"

namespace {

using RaidResultTest = RaidTest;

// One visitor of the kind (anger 4, reputation 6, money 30, 50 points), standing or fallen.
TRaidSettlement settleOne(uint8_t kind, bool stands, TRaidEnding ending) {
  visitor_table[1] = visitor("ひとり", kind, 20, 10);
  visitor_table[1].points = 50;
  if (!stands) visitor_table[1].hp = 0;
  TRaidState s = raidStart(partyOf(0, {1, -1, -1}));
  return settleRaid(s, ending);
}

// Wanted values stand in the order reputation, anger, money. A fallen visitor leaves its 30 money
// on top of the fee, 30 + 2 = 32, while a thief still standing in a lost party costs it, 2 - 30 =
// -28. A fallen adventurer or guest in a lost party costs its reputation of 6 twice, -12.
TEST_F(RaidResultTest, EachKindAndFateByTheEnding) {
  // A fee of 2 with no fame; P(4) = 6, P(6) = 9 at 50 points.
  using enum TRaidEnding;
  struct TCase {
    uint8_t kind;
    bool stands;
    TRaidEnding ending;
    TRaidSettlement want;
  } cases[] = {
      {kVisitorMonster, false, WipedOut, {6, 4, 32}},
      {kVisitorThief, false, WipedOut, {6, -4, 32}},
      {kVisitorAdventurer, false, WipedOut, {-6, -4, 32}},
      {kVisitorGuest, false, WipedOut, {-6, -4, 32}},
      {kVisitorMonster, true, Returned, {-6, -6, 2}},
      {kVisitorMonster, false, Returned, {6, 4, 32}},
      {kVisitorThief, true, Returned, {-6, 4, 2}},
      {kVisitorThief, false, Returned, {6, -4, 32}},
      {kVisitorAdventurer, true, Returned, {9, 4, 2}},
      {kVisitorAdventurer, false, Returned, {-6, -4, 32}},
      {kVisitorGuest, true, Returned, {9, 4, 2}},
      {kVisitorGuest, false, Returned, {-6, -4, 32}},
      {kVisitorMonster, true, Lost, {0, 6, 2}},
      {kVisitorMonster, false, Lost, {0, 4, 32}},
      {kVisitorThief, true, Lost, {0, 0, -28}},
      {kVisitorThief, false, Lost, {0, 0, 32}},
      {kVisitorAdventurer, true, Lost, {-9, 0, 2}},
      {kVisitorAdventurer, false, Lost, {-12, -4, 32}},
      {kVisitorGuest, true, Lost, {-9, 0, 2}},
      {kVisitorGuest, false, Lost, {-12, -4, 32}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(settleOne(c.kind, c.stands, c.ending), c.want)
        << int(c.kind) << " stands " << c.stands << " ending " << int(c.ending);
    // A guest keeps its points only on its feet and when the party was not wiped out. The clean-up
    // hands a guest's points to the hero, so points left on a fallen guest would be credited
    // there.
    const bool points_kept = c.kind != kVisitorGuest || (c.stands && c.ending != WipedOut);
    EXPECT_EQ(visitor_table[1].points, points_kept ? 50 : 0);
  }
}

// The settlement adds up the members: three times the -6 reputation and 4 anger of a standing
// thief gives -18 and 12, and the fee is taken per visitor, 3 x 52 = 156.
TEST_F(RaidResultTest, ThreeThievesReturnOnTheirFeet) {
  hero.reputation = 250;  // a fee of 52 each
  TRaidState s = raidStart(partyOf(0, {1, 2, 3}));
  const TRaidSettlement t = settleRaid(s, TRaidEnding::Returned);
  EXPECT_EQ(t, (TRaidSettlement{-18, 12, 156}));
}

TEST_F(RaidResultTest, TreasuresGoBackOrAreLost) {
  struct TCase {
    int32_t id;
    TRaidEnding ending;
    uint8_t first, second;
  } cases[] = {
      {0, TRaidEnding::WipedOut, 1, 1},
      {0, TRaidEnding::Returned, 0, 0},
      {0, TRaidEnding::Lost, 0, 0},
      {25, TRaidEnding::Returned, 1, 0},  // adventurers leave slot 0's store flag alone
      {25, TRaidEnding::Lost, 0, 0},
  };
  for (const TCase& c : cases) {
    stock.items[3] = 1;
    stock.items[5] = 1;
    for (int32_t i = 1; i <= 3; ++i) visitor_table[i].hp = 0;
    TRaidState s = raidStart(partyOf(c.id, {1, 2, 3}));
    s.party.taken[0] = 3;
    s.party.taken[1] = 5;
    // A wiped-out party starts with both treasures missing from the store, so a 1 afterwards
    // proves the settlement put them back. The other endings start from 1, so a 0 proves it
    // cleared the flag.
    if (c.ending == TRaidEnding::WipedOut) stock.items[3] = stock.items[5] = 0;
    settleRaid(s, c.ending);
    EXPECT_EQ(stock.items[3], c.first) << c.id << " " << int(c.ending);
    EXPECT_EQ(stock.items[5], c.second) << c.id << " " << int(c.ending);
  }
}

TEST_F(RaidResultTest, TheReportListsThreeTreasuresAndTheRest) {
  const char* names[] = {"杯", "剣", "冠", "鏡", "玉"};
  for (int32_t i = 0; i < 5; ++i) item_table[static_cast<size_t>(i)].name = sj(names[i]);
  TRaidState s = raidStart(partyOf(0, {1, -1, -1}));
  for (int32_t i = 0; i < 5; ++i) s.party.taken[static_cast<size_t>(i)] = i;
  // The settlement is passed in ready-made, so only the text is under test. With five treasures
  // taken, the first three are named and the last line stands for the other two.
  EXPECT_EQ(toUtf8(raidReport(s, TRaidEnding::Returned, {-3, 12, -40})),
            "パーティ：テスト隊\r獲得評価：-3pt\r魔王の怒り：12pt\r入手したお金：-40円\r"
            "損失アイテム：\r杯\r剣\r冠\r  ほか・・・");
  // -1 marks an empty slot. With nothing taken, the wiped-out report still prints its own heading,
  // for treasures gained, with no names below it.
  s.party.taken.fill(-1);
  EXPECT_EQ(toUtf8(raidReport(s, TRaidEnding::WipedOut, {1, 2, 3})),
            "パーティ：テスト隊\r獲得評価：1pt\r魔王の怒り：2pt\r入手したお金：3円\r"
            "獲得アイテム：\r");
}

TEST_F(RaidResultTest, TotalsGoToTheDayAndFameTeachesTheHero) {
  hero.level = 1;
  hero.exp = 0;
  applySettlement({10, -3, 52});
  EXPECT_EQ(day_reputation_change, 10);
  EXPECT_EQ(day_anger_change, -3);
  EXPECT_EQ(day_sales, 52);
  EXPECT_EQ(hero.exp, 27);  // Round(1100 / 41)
  // Only a gain in reputation teaches: neither a zero nor a loss of 5 moves the experience from
  // 27.
  applySettlement({0, 0, 0});
  applySettlement({-5, 0, 0});
  EXPECT_EQ(hero.exp, 27);
}

TEST_F(RaidResultTest, TheCleanUpRestoresVisitorsAndMovesTheStory) {
  visitor_table[1] = visitor("ゲスト", kVisitorGuest, 20, 10);
  visitor_table[1].hp = 3;
  visitor_table[1].points = 40;
  visitor_table[1].attack_bonus = 5;
  hero.guest_points = 0;
  hero.stage = 7;
  TRaidState s = raidStart(partyOf(31, {1, 2, -1}));
  s.party.taken[2] = 13;
  raidCleanUp(s);
  EXPECT_EQ(hero.stage, 8);
  EXPECT_EQ(hero.guest_points, 40);
  EXPECT_EQ(visitor_table[1].hp, 20);
  EXPECT_EQ(visitor_table[1].points, 0);
  EXPECT_EQ(visitor_table[1].attack_bonus, 0);

  // Party 33 gives exactly its first visitor's one point, and the light stone ends the story.
  visitor_table[1].points = 99;
  visitor_table[2] = visitor("ゲスト2", kVisitorGuest, 20, 10);
  // Both guests hold 99 points, so adding them up would give 198 where party 33 must give 1.
  visitor_table[2].points = 99;
  hero.guest_points = 0;
  TRaidState last = raidStart(partyOf(33, {1, 2, -1}));
  last.party.taken[0] = 18;
  raidCleanUp(last);
  EXPECT_EQ(hero.guest_points, 1);
  EXPECT_EQ(hero.stage, 17);
}

}  // namespace
