// Where a party goes next and how it keeps its record of rooms.
#include "raid/raid_route.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "raid_fixture.h"

namespace {

using RaidRouteTest = RaidTest;

TRaidState withHistory(std::initializer_list<int32_t> codes) {
  TRaidState s = raidStart(partyOf(0, {1, -1, -1}));
  size_t i = 0;
  for (int32_t c : codes) s.history[i++] = c;
  return s;
}

std::vector<int32_t> used(const TRaidState& s) {
  return {s.history.begin(), s.history.begin() + historyUsed(s)};
}

TEST(DropLoops, CutsTheStretchBetweenTwoVisits) {
  struct TCase {
    std::initializer_list<int32_t> before;
    std::vector<int32_t> after;
  } cases[] = {
      {{0, 1, 2, 1, 3}, {0, 1, 3}},
      {{0, 1, 0, 1}, {0, 1}},
      {{0, 1, 2, 3}, {0, 1, 2, 3}},
      {{0, 101, 102, 101, 102, 103}, {0, 101, 102, 103}},
  };
  for (const TCase& c : cases) {
    TRaidState s = withHistory(c.before);
    dropLoops(s);
    EXPECT_EQ(used(s), c.after);
  }
}

TEST(HistoryRepeats, CountsOrderedPairs) {
  EXPECT_EQ(historyRepeats(withHistory({0, 1, 2})), 0);
  EXPECT_EQ(historyRepeats(withHistory({0, 1, 0})), 2);
  EXPECT_EQ(historyRepeats(withHistory({0, 1, 0, 1})), 4);
  EXPECT_EQ(historyRepeats(withHistory({1, 1, 1})), 6);
}

TEST_F(RaidRouteTest, ThroughTheOnlyOtherDoorAndBackFromADeadEnd) {
  seedRandom(3);
  TRaidState s = raidStart(partyOf(0, {1, -1, -1}));
  EXPECT_EQ(nextRoom(s, 0, 0), 1);  // the entrance's one corridor
  EXPECT_EQ(nextRoom(s, 1, 0), 2);  // not straight back: on to room 2
  EXPECT_EQ(nextRoom(s, 2, 0), 1);  // a dead end: back the way it came
  EXPECT_EQ(used(s), (std::vector<int32_t>{0, 1, 2, 1}));
  EXPECT_EQ(s.heading_home, 1);
}

TEST_F(RaidRouteTest, AGiveUpRetracesTheHistoryToTheEntrance) {
  visitor_table[1].sp = 0;
  TRaidState s = withHistory({0, 1});
  s.party.temper = 1;  // no SP left: gives up at once
  EXPECT_EQ(nextRoom(s, 1, 0), 0);
  EXPECT_EQ(s.heading_home, 0);
  EXPECT_EQ(used(s), (std::vector<int32_t>{0}));
  // In a room whose every door is closed the party goes back even when it has given up.
  TRaidState t = withHistory({0, 1, 2});
  t.party.temper = 1;
  EXPECT_EQ(nextRoom(t, 2, 0), 1);
  EXPECT_EQ(used(t), (std::vector<int32_t>{0, 1, 2, 1}));
  // Once heading home, every choice is a retreat.
  t.heading_home = 0;
  visitor_table[1].sp = 10;
  EXPECT_EQ(nextRoom(t, 1, 0), 2);
  EXPECT_EQ(used(t), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(RaidRouteTest, GoingInCirclesSendsThePartyHome) {
  TRaidState s = withHistory({0, 1, 2, 1, 2});
  nextRoom(s, 2, 0);
  EXPECT_EQ(s.heading_home, 0);
  EXPECT_EQ(historyRepeats(s), 0);
}

TEST_F(RaidRouteTest, AFullHistoryIsLost) {
  TRaidState s = raidStart(partyOf(0, {1, -1, -1}));
  for (int32_t i = 0; i < kHistoryEntries; ++i) s.history[static_cast<size_t>(i)] = i % 3;
  EXPECT_EQ(nextRoom(s, 1, 0), kLostCode);
  // One room short of full: the party enters its 46th room, and is lost at the choice after.
  TRaidState t = raidStart(partyOf(0, {1, -1, -1}));
  t.party.temper = 3;
  for (int32_t i = 0; i < kHistoryEntries - 1; ++i)
    t.history[static_cast<size_t>(i)] = 100 + i;  // all different: no circles
  seedRandom(1);
  const int32_t c = nextRoom(t, 1, 0);
  EXPECT_NE(c, kLostCode);
  EXPECT_EQ(historyUsed(t), kHistoryEntries);
}

TEST_F(RaidRouteTest, StairsAreTakenUnlessJustCome) {
  putRoom(1, 3, 1, 1, 3, 3);
  roomOf(dungeon, 0, 1).stairs = 1;
  roomOf(dungeon, 1, 3).stairs = 0;
  rebuildGrid();
  TRaidState s = withHistory({0, 1});
  EXPECT_EQ(nextRoom(s, 1, 0), 103);
  // Just come up, in a room with no corridor: back down the way it came.
  seedRandom(2);
  EXPECT_EQ(nextRoom(s, 3, 1), 1);
}

TEST_F(RaidRouteTest, StairsWithNoWayBackAreNoWayOn) {
  roomOf(dungeon, 0, 2).stairs = 1;  // floor 1 has no stairs to floor 0
  TRaidState s = withHistory({0, 1, 2});
  EXPECT_EQ(nextRoom(s, 2, 0), 1);
}

TEST_F(RaidRouteTest, EachTemperGivesUpAtItsOwnPoint) {
  struct TCase {
    int32_t temper, hp, sp, carried, points;
    bool gives_up;
  } cases[] = {
      {0, 2, 0, 0, 0, true},    {0, 4, 0, 0, 0, false},  // 50 x 0.2 = 10
      {1, 20, 0, 0, 0, true},   {1, 20, 1, 0, 0, false}, {2, 20, 10, 8, 0, true},
      {2, 20, 10, 7, 0, false}, {3, 20, 10, 4, 0, true}, {3, 0, 0, 3, 0, false},
      {4, 0, 0, 0, 4, true},    {4, 0, 0, 0, 3, false},  // Round(20 / 5) = 4, Round(5) = 5
      {5, 0, 0, 0, 10, true},   {5, 0, 0, 0, 7, false},
  };
  for (const TCase& c : cases) {
    visitor_table[1].hp = c.hp;
    visitor_table[1].sp = c.sp;
    visitor_table[1].points = c.points;
    TRaidState s = raidStart(partyOf(0, {1, -1, -1}, c.temper));
    for (int32_t i = 0; i < c.carried; ++i) s.party.taken[static_cast<size_t>(i)] = i;
    EXPECT_EQ(partyGivesUp(s), c.gives_up) << "temper " << c.temper << " hp " << c.hp;
  }
}

}  // namespace
