// The guest stages and the odds of each kind of visitor.
#include "state/visitor_odds.h"

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

// Tests how fame sets the odds of each visitor kind, and how stage, reputation and treasures on
// show set the guest level. visitorOddsFor takes the fame as an argument, while visitorOdds and
// guestLevel read the global game state, so their tests fill hero and the dungeon first.
// placeTreasure uses one fixed room, so a second call replaces the treasure shown by the first.
class VisitorOddsTest : public StateTest {
 protected:
  // Puts treasure t with rating on show in a room of floor 0.
  void placeTreasure(int32_t t, int32_t rating) {
    item_table[static_cast<size_t>(t)].rating = rating;
    dungeon.rooms[0][0].box = 0;
    dungeon.rooms[0][0].treasure = static_cast<uint8_t>(t);
  }
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // 76.5 goes down to 76 but 77.5 up to 78, and negatives mirror this; off the half, the nearest
  // wins.
  struct TCase {
    int64_t n, d, want;
  } cases[] = {{765, 10, 76},   {775, 10, 78}, {764, 10, 76}, {766, 10, 77}, {-765, 10, -76},
               {-775, 10, -78}, {5, 10, 0},    {15, 10, 2},   {100, 100, 1}};
  for (const TCase& c : cases) EXPECT_EQ(roundHalfEven(c.n, c.d), c.want) << c.n << "/" << c.d;
}

TEST(VisitorOdds, SharesMoveWithTheFame) {
  struct TCase {
    int64_t fame;
    int32_t p10, p11, p20, p21;
  } cases[] = {
      {0, 80, 10, 30, 10},   {1000, 10, 45, 10, 20},
      {50, 76, 12, 29, 10},   // 76.5 and 11.75 and 10.5: halves to even
      {150, 70, 15, 27, 12},  // 69.5 -> 70, 15.25 -> 15, 11.5 -> 12
      {100, 73, 14, 28, 11},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(visitorOddsFor(10, c.fame), c.p10) << c.fame;
    EXPECT_EQ(visitorOddsFor(11, c.fame), c.p11) << c.fame;
    // Kinds 12 and 22 share the odds of 11 and 21. Each is rounded alone, so a group need not add
    // up to 100: at fame 100, 73 + 14 + 14 = 101.
    EXPECT_EQ(visitorOddsFor(12, c.fame), c.p11) << c.fame;
    EXPECT_EQ(visitorOddsFor(20, c.fame), c.p20) << c.fame;
    EXPECT_EQ(visitorOddsFor(21, c.fame), c.p21) << c.fame;
    EXPECT_EQ(visitorOddsFor(22, c.fame), c.p21) << c.fame;
    EXPECT_EQ(visitorOddsFor(23, c.fame), 50) << c.fame;
  }
  for (int32_t other : {0, 9, 13, 19, 24, 100}) EXPECT_EQ(visitorOddsFor(other, 0), 0) << other;
}

TEST_F(VisitorOddsTest, FameIsReputationPlusTheTreasuresOnShow) {
  hero.reputation = 600;
  placeTreasure(3, 400);  // E = 1000
  EXPECT_EQ(visitorOdds(10), 10);
  EXPECT_EQ(visitorOdds(11), 45);
}

TEST_F(VisitorOddsTest, GuestLevelByStageReputationAndTreasures) {
  // The reputation bounds are exclusive: at stage 4, 21 gives level 0 but 20 gives -1. Stages 7
  // and 14 also need their treasure on show.
  struct TCase {
    int32_t stage, reputation;
    bool star_chart_shown, stone_shown;
    int32_t want;
  } cases[] = {
      {4, 21, false, false, 0},    {4, 20, false, false, -1},   {7, 131, true, false, 1},
      {7, 131, false, false, -1},  {7, 130, true, false, -1},   {8, 131, false, false, 1},
      {11, 201, false, false, 2},  {11, 200, false, false, -1}, {14, 351, false, true, 3},
      {14, 351, false, false, -1}, {5, 999, true, true, -1},    {0, 999, false, false, -1},
  };
  for (const TCase& c : cases) {
    // Otherwise the treasure of the third row would still be on show in the fourth, which expects
    // -1 without it.
    newGame();
    hero.stage = c.stage;
    hero.reputation = c.reputation;
    if (c.star_chart_shown) placeTreasure(13, 0);
    if (c.stone_shown) placeTreasure(18, 0);
    EXPECT_EQ(guestLevel(), c.want) << "stage " << c.stage << " reputation " << c.reputation;
  }
}

}  // namespace
