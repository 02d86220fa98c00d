// The kind drawn by the odds and the numbers within the kind that may come.
#include <gtest/gtest.h>

#include "raid/raid_visitor.h"
#include "support/town_fixture.h"
#include "text/cp932.h"

namespace {

using VisitorKindTest = TownTest;

TEST_F(VisitorKindTest, TheDrawPicksTheKindByTheOdds) {
  // E = 0: 80 % monster parties, then 10 % thieves, then adventurers.
  EXPECT_EQ(visitorKindFor(-1, 0), kVisitorMonster);
  EXPECT_EQ(visitorKindFor(-1, 79), kVisitorMonster);
  // 80 is the first draw past the monsters' 0 to 79. Thieves hold 80 to 89, and 90 is the first
  // for adventurers.
  EXPECT_EQ(visitorKindFor(-1, 80), kVisitorThief);
  EXPECT_EQ(visitorKindFor(-1, 89), kVisitorThief);
  EXPECT_EQ(visitorKindFor(-1, 90), kVisitorAdventurer);
  // In a guest stage: half guests, then 30 % monsters, 10 % thieves, 10 % adventurers.
  EXPECT_EQ(visitorKindFor(0, 49), kVisitorGuest);
  // Guests hold 0 to 49, so monsters start at 50, and the limits at 80 and 90 stay where they are
  // without guests.
  EXPECT_EQ(visitorKindFor(2, 50), kVisitorMonster);
  EXPECT_EQ(visitorKindFor(2, 79), kVisitorMonster);
  EXPECT_EQ(visitorKindFor(2, 80), kVisitorThief);
  EXPECT_EQ(visitorKindFor(2, 90), kVisitorAdventurer);
  EXPECT_EQ(visitorKindFor(2, 99), kVisitorAdventurer);
}

// g is -1 outside a guest stage. A guest's range is the single number g, as in {2, 2} for level 2.
// For other kinds a guest stage can widen the range: stage 8 gives {1, 2} with g at -1 but {1, 3}
// with g at 1.
TEST(VisitorNumbers, RangeByStageAndGuestLevel) {
  struct TCase {
    int32_t g;
    TVisitorKind kind;
    int32_t stage, reputation;
    TNumberRange want;
  } cases[] = {
      {-1, kVisitorThief, 0, 19, {0, 0}},     {-1, kVisitorMonster, 4, 20, {0, 1}},
      {-1, kVisitorAdventurer, 5, 0, {1, 2}}, {-1, kVisitorThief, 8, 0, {1, 2}},
      {-1, kVisitorThief, 9, 0, {3, 6}},      {-1, kVisitorThief, 11, 0, {3, 6}},
      {-1, kVisitorMonster, 12, 0, {4, 8}},   {-1, kVisitorMonster, 14, 0, {4, 8}},
      {-1, kVisitorMonster, 15, 0, {7, 9}},   {-1, kVisitorMonster, 16, 0, {0, 0}},
      {0, kVisitorGuest, 4, 0, {0, 0}},       {2, kVisitorGuest, 11, 0, {2, 2}},
      {0, kVisitorThief, 4, 0, {0, 1}},       {1, kVisitorMonster, 8, 0, {1, 3}},
      {2, kVisitorAdventurer, 11, 0, {3, 6}}, {3, kVisitorThief, 14, 0, {4, 8}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(visitorNumberRange(c.g, c.kind, c.stage, c.reputation), c.want)
        << "g " << c.g << " kind " << int(c.kind) << " stage " << c.stage;
}

// The index adds the number to the kind's start, 0 for thieves, 10 for monsters, 20 for
// adventurers and 30 for guests, so adventurer 9 is 29. The label shows the number within the
// kind, not the index.
TEST(VisitorNumbers, PartyIndexAndArrivalLabel) {
  EXPECT_EQ(partyIndexOf(kVisitorThief, 3), 3);
  EXPECT_EQ(partyIndexOf(kVisitorMonster, 0), 10);
  EXPECT_EQ(partyIndexOf(kVisitorAdventurer, 9), 29);
  EXPECT_EQ(partyIndexOf(kVisitorGuest, 2), 32);
  EXPECT_EQ(arrivalLabel(kVisitorThief, 3), sj("盗賊3"));
  EXPECT_EQ(arrivalLabel(kVisitorMonster, 0), sj("魔物0"));
  EXPECT_EQ(arrivalLabel(kVisitorAdventurer, 9), sj("冒険者9"));
  EXPECT_EQ(arrivalLabel(kVisitorGuest, 1), sj("ゲスト1"));
}

}  // namespace
