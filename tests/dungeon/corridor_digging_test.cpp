// The grids that rebuildGrid lays out and digs, cell by cell.
#include "dungeon/corridor_digging.h"

#include <gtest/gtest.h>

#include <random>

#include "grid_fixture.h"

namespace {

std::vector<std::string> rows(std::initializer_list<std::pair<int, const char*>> drawn) {
  std::vector<std::string> all(20, std::string(20, '.'));
  for (const auto& [r, text] : drawn) all[static_cast<size_t>(r)] = text;
  return all;
}

class CorridorTest : public ::testing::Test {
 protected:
  void SetUp() override { clearDungeon(); }
};

// Two 5 x 5 rooms three cells apart, joined door to door: a straight corridor, both doors
// included, whichever side of the first room it leaves by.
struct TPairCase {
  const char* name;
  int32_t a_left, a_top, a_side;
  int32_t b_left, b_top, b_side;
  std::vector<std::string> want;
};

TEST_F(CorridorTest, APairOfRoomsJoinedOnEachSide) {
  const std::vector<TPairCase> cases = {
      {"east to west", 2, 5, kEast, 10, 5, kWest,
       rows({{5, "..#####...#####....."},
             {6, "..#000#...#111#....."},
             {7, "..#000+++++111#....."},
             {8, "..#000#...#111#....."},
             {9, "..#####...#####....."}})},
      {"west to east", 10, 5, kWest, 2, 5, kEast,
       rows({{5, "..#####...#####....."},
             {6, "..#111#...#000#....."},
             {7, "..#111+++++000#....."},
             {8, "..#111#...#000#....."},
             {9, "..#####...#####....."}})},
      {"north to south", 5, 10, kNorth, 5, 2, kSouth,
       rows({{2, ".....#####.........."},
             {3, ".....#111#.........."},
             {4, ".....#111#.........."},
             {5, ".....#111#.........."},
             {6, ".....##+##.........."},
             {7, ".......+............"},
             {8, ".......+............"},
             {9, ".......+............"},
             {10, ".....##+##.........."},
             {11, ".....#000#.........."},
             {12, ".....#000#.........."},
             {13, ".....#000#.........."},
             {14, ".....#####.........."}})},
      {"south to north", 5, 2, kSouth, 5, 10, kNorth,
       rows({{2, ".....#####.........."},
             {3, ".....#000#.........."},
             {4, ".....#000#.........."},
             {5, ".....#000#.........."},
             {6, ".....##+##.........."},
             {7, ".......+............"},
             {8, ".......+............"},
             {9, ".......+............"},
             {10, ".....##+##.........."},
             {11, ".....#111#.........."},
             {12, ".....#111#.........."},
             {13, ".....#111#.........."},
             {14, ".....#####.........."}})},
  };
  for (const TPairCase& c : cases) {
    SCOPED_TRACE(c.name);
    clearDungeon();
    putRoom(0, 0, c.a_left, c.a_top, c.a_left + 4, c.a_top + 4);
    putRoom(0, 1, c.b_left, c.b_top, c.b_left + 4, c.b_top + 4);
    linkRooms(0, 0, c.a_side, 1, c.b_side);
    rebuildGrid();
    expectGrid(dungeon, 0, c.want);
  }
}

// The corridor east is blocked by a room: it turns south along the blocking wall, passes below
// it and comes up to the target door.
TEST_F(CorridorTest, ADetourRoundARoomInTheWay) {
  putRoom(0, 0, 2, 8, 6, 12);
  putRoom(0, 1, 8, 8, 12, 12);
  putRoom(0, 2, 14, 8, 18, 12);
  linkRooms(0, 0, kEast, 2, kWest);
  rebuildGrid();
  expectGrid(dungeon, 0,
             rows({{8, "..#####.#####.#####."},
                   {9, "..#000#.#111#.#222#."},
                   {10, "..#000++#111#++222#."},
                   {11, "..#000#+#111#+#222#."},
                   {12, "..#####+#####+#####."},
                   {13, ".......+++++++......"}}));
}

// Digging north into a room in the way, the walk steps east along that room's wall until the
// way north is open two cells ahead, turns north past it and then west to the door.
TEST_F(CorridorTest, ADetourEastThenNorthRoundARoomInTheWay) {
  putRoom(0, 0, 8, 14, 12, 18);
  putRoom(0, 1, 8, 1, 12, 5);
  putRoom(0, 2, 9, 8, 11, 11);
  linkRooms(0, 0, kNorth, 1, kSouth);
  rebuildGrid();
  expectGrid(dungeon, 0,
             rows({{1, "........#####......."},
                   {2, "........#111#......."},
                   {3, "........#111#......."},
                   {4, "........#111#......."},
                   {5, "........##+##......."},
                   {6, "..........+++......."},
                   {7, "............+......."},
                   {8, ".........###+......."},
                   {9, ".........#2#+......."},
                   {10, ".........#2#+......."},
                   {11, ".........###+......."},
                   {12, "..........+++......."},
                   {13, "..........+........."},
                   {14, "........##+##......."},
                   {15, "........#000#......."},
                   {16, "........#000#......."},
                   {17, "........#000#......."},
                   {18, "........#####......."}}));
}

// The second corridor runs straight across the first one.
TEST_F(CorridorTest, ACorridorThatMeetsAnother) {
  putRoom(0, 0, 1, 7, 5, 11);
  putRoom(0, 1, 14, 7, 18, 11);
  putRoom(0, 2, 8, 13, 12, 17);
  putRoom(0, 3, 8, 1, 12, 5);
  linkRooms(0, 0, kEast, 1, kWest);
  linkRooms(0, 2, kNorth, 3, kSouth);
  rebuildGrid();
  expectGrid(dungeon, 0,
             rows({{1, "........#####......."},
                   {2, "........#333#......."},
                   {3, "........#333#......."},
                   {4, "........#333#......."},
                   {5, "........##+##......."},
                   {6, "..........+........."},
                   {7, ".#####....+...#####."},
                   {8, ".#000#....+...#111#."},
                   {9, ".#000++++++++++111#."},
                   {10, ".#000#....+...#111#."},
                   {11, ".#####....+...#####."},
                   {12, "..........+........."},
                   {13, "........##+##......."},
                   {14, "........#222#......."},
                   {15, "........#222#......."},
                   {16, "........#222#......."},
                   {17, "........#####......."}}));
}

// The entrance's first corridor leaves by its north door, whatever the direction of the other
// room, and runs along the grid's top row round to that room's north door.
TEST_F(CorridorTest, TheEntranceJoinedToARoomEastOfIt) {
  newGame();
  putRoom(0, 1, 6, 1, 10, 5);
  linkRooms(0, 0, kNorth, 1, kNorth);
  rebuildGrid();
  expectGrid(dungeon, 0,
             rows({{0, "..+++++++..........."},
                   {1, ".#+#..##+##........."},
                   {2, ".#0#..#111#........."},
                   {3, ".###..#111#........."},
                   {4, "......#111#........."},
                   {5, "......#####........."}}));
}

TEST_F(CorridorTest, EveryFloorIsRebuiltAndTheCurrentFloorKept) {
  for (int32_t f = 0; f < kFloors; ++f) {
    putRoom(f, 0, 2, 5, 6, 9);
    putRoom(f, 1, 10, 5, 14, 9);
    linkRooms(f, 0, kEast, 1, kWest);
  }
  dungeon.grid[1][0] = 3;  // stale cells go
  dungeon.floor = 2;
  rebuildGrid();
  EXPECT_EQ(dungeon.floor, 2);
  for (int32_t f = 1; f < kFloors; ++f) EXPECT_EQ(gridRows(dungeon, f), gridRows(dungeon, 0));
  EXPECT_EQ(dungeon.cell(1, 7, 7), kCellCorridor);
}

// Rooms on the grid's edge whose doors face outwards: the walk has nowhere to go and ends at
// once; only the start door is dug.
TEST_F(CorridorTest, AWalkWithNowhereToGoEnds) {
  putRoom(0, 0, 0, 0, 4, 4);
  putRoom(0, 1, 8, 0, 12, 4);
  linkRooms(0, 0, kNorth, 1, kNorth);
  rebuildGrid();
  EXPECT_EQ(gridRows(dungeon, 0)[0], "##+##...#####.......");
}

// A link that the other room does not return, a link to an empty slot or to itself: no
// corridor reaches outside its room, and nothing is dug off the grid.
TEST_F(CorridorTest, BrokenLinksDigNoCorridor) {
  putRoom(0, 0, 2, 5, 6, 9);
  putRoom(0, 1, 10, 5, 14, 9);
  roomOf(dungeon, 0, 0).links = {1, 5, 0, -1};  // 1 does not link back, 5 is empty, 0 is itself
  rebuildGrid();
  const std::vector<std::string> g = gridRows(dungeon, 0);
  for (int32_t r = 0; r < kGridSide; ++r)
    for (int32_t c = 0; c < kGridSide; ++c)
      if (g[static_cast<size_t>(r)][static_cast<size_t>(c)] == '+') {
        EXPECT_TRUE(c >= 2 && c <= 6 && r >= 5 && r <= 9) << c << "," << r;
      }
}

// Whatever rooms and links a save holds, rebuilding ends and touches nothing but the grids.
TEST_F(CorridorTest, AnyLayoutEnds) {
  std::mt19937 rng(7);
  auto pick = [&rng](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  for (int32_t round = 0; round < 300; ++round) {
    clearDungeon();
    for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
      const int32_t l = pick(0, 17), t = pick(0, 17);
      putRoom(0, s, l, t, pick(l + 2, 19), pick(t + 2, 19));
    }
    for (int32_t s = 0; s < kRoomsPerFloor; ++s)
      for (int32_t k = 0; k < kSides; ++k)
        roomOf(dungeon, 0, s).links[static_cast<size_t>(k)] = static_cast<int8_t>(pick(-1, 6));
    const auto rooms = dungeon.rooms;
    rebuildGrid();
    EXPECT_EQ(dungeon.rooms, rooms);
  }
}

}  // namespace
