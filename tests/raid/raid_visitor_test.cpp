// The visitor's arrival scene and what turning it away costs the day.
#include "raid/raid_visitor.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/town_fixture.h"

namespace {

using RaidVisitorTest = TownTest;

TEST(TurnedAway, EachKindCostsTheDayItsOwnWay) {
  struct TCase {
    TVisitorKind kind;
    int32_t sales, anger, reputation;
  } cases[] = {
      {kVisitorMonster, 0, 3, -3},
      {kVisitorThief, -10, 0, -3},
      {kVisitorAdventurer, 0, -3, -3},
      {kVisitorGuest, 0, -3, -3},
  };
  for (const TCase& c : cases) {
    resetDayTotals();
    bookTurnedAway(c.kind);
    EXPECT_EQ(day_sales, c.sales) << int(c.kind);
    EXPECT_EQ(day_anger_change, c.anger) << int(c.kind);
    EXPECT_EQ(day_reputation_change, c.reputation) << int(c.kind);
  }
}

// At stage 0 with no fame every visitor is party 0, 10 or 20; its real arrival scene asks
// whether to let it in, and the second row turns it away.
TEST_F(RaidVisitorTest, TheArrivalSceneLetsInOrTurnsAway) {
  for (const int32_t row : {0, 1}) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      resetDayTotals();
      seedRandom(seed);
      clickThroughChoosing(row);
      int32_t party = -1;
      const int32_t result = raidVisitor(party);
      ASSERT_TRUE(running) << "the scene did not come to its choice";
      EXPECT_EQ(result, row) << "seed " << seed;
      EXPECT_TRUE(party == 0 || party == 10 || party == 20) << party;
      EXPECT_EQ(day_reputation_change, row == 1 ? -3 : 0);
      const int32_t want_sales = row == 1 && party == 0 ? -10 : 0;
      const int32_t want_anger = row == 0 ? 0 : party == 10 ? 3 : party == 20 ? -3 : 0;
      EXPECT_EQ(day_sales, want_sales);
      EXPECT_EQ(day_anger_change, want_anger);
    }
  }
}

TEST_F(RaidVisitorTest, AGuestReadsItsPointsAndClosingStopsTheChoice) {
  hero.stage = 11;
  hero.reputation = 201;  // guest level 2
  hero.guest_points = 123;
  for (uint64_t seed = 1;; ++seed) {
    seedRandom(seed);
    if (Random(100) < 50) {  // this seed's first draw brings a guest
      seedRandom(seed);
      break;
    }
  }
  answer({TAnswer{TAnswer::Kind::Close}});
  int32_t party = -1;
  EXPECT_EQ(raidVisitor(party), -1);
  EXPECT_EQ(scene_vars.num[1], 123);
  EXPECT_EQ(party, -1);
}

}  // namespace
