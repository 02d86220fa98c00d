// The corridor routes between doors, their smoothing, the legs inside the rooms, and the
// failures with their message boxes.
#include "dungeon/route_finding.h"

#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/walk_path.h"
#include "grid_fixture.h"
#include "support/headless_game.h"
#include "text/cp932.h"

namespace {

// Corridor cells where the drawing has '+', rock elsewhere, on floor 0.
void drawCorridors(std::initializer_list<std::pair<int, const char*>> drawn) {
  clearDungeon();
  for (const auto& [r, text] : drawn)
    for (int32_t c = 0; c < kGridSide; ++c)
      if (text[c] == '+') dungeon.cell(0, c, r) = kCellCorridor;
}

std::vector<TCell> line(TCell from, TCell to) {
  std::vector<TCell> cells;
  const int32_t dc = to.column > from.column ? 1 : to.column < from.column ? -1 : 0;
  const int32_t dr = to.row > from.row ? 1 : to.row < from.row ? -1 : 0;
  for (TCell c = from;; c = {c.column + dc, c.row + dr}) {
    cells.push_back(c);
    if (c == to) break;
  }
  return cells;
}

std::vector<TCell> operator+(std::vector<TCell> a, const std::vector<TCell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The cells before the first (-1, -1).
std::vector<TCell> cellsOf(std::span<const TCell> out) {
  std::vector<TCell> cells;
  for (const TCell c : out) {
    if (c == kNoCell) break;
    cells.push_back(c);
  }
  return cells;
}

std::string text(const std::vector<TCell>& cells) {
  std::string s;
  for (const TCell c : cells)
    s += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
  return s;
}

class RouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hp = startHeadlessGame();
    clearDungeon();
    path.fill(TCell{0, 0});
  }
  std::vector<TCell> route(TCell a, TCell b) {
    EXPECT_TRUE(findRoute(a, b, path));
    return cellsOf(path);
  }
  THeadlessPlatform* hp = nullptr;
  std::array<TCell, kWalkPathCells> path;
};

TEST_F(RouteTest, AStraightCorridorStartFirst) {
  drawCorridors({{7, "......+++++........."}});
  EXPECT_EQ(text(route({6, 7}, {10, 7})), text(line({6, 7}, {10, 7})));
  EXPECT_EQ(path[5], kNoCell);
  EXPECT_EQ(path[100], kNoCell);
  EXPECT_EQ(text(route({10, 7}, {6, 7})), text(line({10, 7}, {6, 7})));
  EXPECT_TRUE(hp->messages().empty());
}

// At every branching the search tries south, north, east and west, and keeps the first branch
// that reaches the goal, however long.
TEST_F(RouteTest, TheFirstBranchThatArrivesNotTheShortest) {
  drawCorridors(
      {{10, "..++++++++++++++...."}, {11, ".....+......+......."}, {12, ".....++++++++......."}});
  EXPECT_EQ(text(route({2, 10}, {15, 10})),
            text(line({2, 10}, {5, 10}) + line({5, 11}, {5, 12}) + line({6, 12}, {12, 12}) +
                 line({12, 11}, {12, 10}) + line({13, 10}, {15, 10})));
  // Going west the branch north is tried before the straight way.
  drawCorridors(
      {{8, ".....++++++++......."}, {9, ".....+......+......."}, {10, "..++++++++++++++...."}});
  EXPECT_EQ(text(route({15, 10}, {2, 10})),
            text(line({15, 10}, {12, 10}) + line({12, 9}, {12, 8}) + line({11, 8}, {5, 8}) +
                 line({5, 9}, {5, 10}) + line({4, 10}, {2, 10})));
}

// Loops that go round to the cell north of the next cell and come down into it are cut to the
// direct step; loops round the south side, and loops close to the goal, stay.
TEST_F(RouteTest, CornerLoopsAreSmoothed) {
  struct TCase {
    const char* what;
    std::vector<std::pair<int, const char*>> drawn;
    TCell a, b;
    std::vector<TCell> want;
  };
  const std::vector<TCase> cases = {
      {"north, east, south going east",
       {{9, ".....++............."}, {10, "..++++++++++++++...."}},
       {2, 10},
       {15, 10},
       line({2, 10}, {15, 10})},
      {"north, west, south going west",
       {{9, ".........++........."}, {10, "..++++++++++++++...."}},
       {15, 10},
       {2, 10},
       line({15, 10}, {2, 10})},
      {"two cells up, across and down",
       {{8, ".....++............."}, {9, ".....++............."}, {10, "..++++++++++++++...."}},
       {2, 10},
       {15, 10},
       line({2, 10}, {15, 10})},
      {"south, east, north stays",
       {{10, "..++++++++++++++...."}, {11, ".....++............."}},
       {2, 10},
       {15, 10},
       line({2, 10}, {5, 10}) + line({5, 11}, {6, 11}) + line({6, 10}, {15, 10})},
      {"a loop near the goal stays",
       {{9, ".....++............."}, {10, "..+++++++..........."}},
       {2, 10},
       {8, 10},
       line({2, 10}, {5, 10}) + line({5, 9}, {6, 9}) + line({6, 10}, {8, 10})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    clearDungeon();
    for (const auto& [r, row] : c.drawn)
      for (int32_t col = 0; col < kGridSide; ++col)
        if (row[col] == '+') dungeon.cell(0, col, r) = kCellCorridor;
    EXPECT_EQ(text(route(c.a, c.b)), text(c.want));
  }
}

TEST_F(RouteTest, TheFailuresAndTheirMessages) {
  drawCorridors({{7, "......+++++........."}, {12, "......+++++........."}});
  struct TCase {
    const char* what;
    TCell a, b;
    const char* message;
    bool out_cleared;
  };
  const TCase cases[] = {
      {"start on rock", {5, 7}, {10, 7}, "ポイントが道の上にありません", false},
      {"goal on rock", {6, 7}, {11, 7}, "ポイントが道の上にありません", false},
      {"a point off the grid", {-1, -1}, {10, 7}, "ポイントが道の上にありません", false},
      {"far off the grid", {6, 7}, {400, -7}, "ポイントが道の上にありません", false},
      {"no corridor between", {6, 7}, {10, 12}, "目的地に到達できませんでした。", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    hp->clearMessages();
    path.fill(TCell{3, 3});
    EXPECT_FALSE(findRoute(c.a, c.b, path));
    ASSERT_EQ(hp->messages().size(), 1u);
    EXPECT_EQ(hp->messages()[0].text_utf8, c.message);
    EXPECT_EQ(path[0], (c.out_cleared ? kNoCell : TCell{3, 3}));
    EXPECT_EQ(path[100], (c.out_cleared ? kNoCell : TCell{3, 3}));
  }
}

// A route longer than the caller's cells keeps its start: the walk is cut at the far end.
TEST_F(RouteTest, ARouteLongerThanThePathIsCutAtItsEnd) {
  // A snake over rows 0..18, 19 cells a row and a step down at alternate ends: 199 cells... and
  // more down the last column.
  clearDungeon();
  std::vector<TCell> snake;
  for (int32_t r = 0; r < kGridSide; r += 2) {
    for (int32_t i = 0; i < kGridSide; ++i) snake.push_back({(r / 2) % 2 == 0 ? i : 19 - i, r});
    if (r + 1 < kGridSide) snake.push_back({(r / 2) % 2 == 0 ? 19 : 0, r + 1});
  }
  for (const TCell c : snake) dungeon.cell(0, c.column, c.row) = kCellCorridor;
  ASSERT_GT(snake.size(), 201u);
  EXPECT_TRUE(findRoute(snake.front(), snake.back(), path));
  EXPECT_EQ(text(cellsOf(path)), text(std::vector<TCell>(snake.begin(), snake.begin() + 101)));
  walkPath(path, 0, 0, 1);  // no rooms: no legs, nothing written past the path
  EXPECT_EQ(path[100], snake[100]);
}

class WalkPathTest : public RouteTest {};

// The whole walk between two linked rooms: centre to door, corridor, then the cells from the
// other room's centre away from its door (walked a cell a step, they lead in to the centre).
TEST_F(WalkPathTest, TheLegsInsideBothRooms) {
  struct TCase {
    const char* what;
    std::array<int32_t, 4> a, b;  // left, top, right, bottom
    int32_t a_side, b_side;
    std::vector<TCell> want;
  };
  const std::vector<TCase> cases = {
      {"3 x 3 rooms add one cell at each end",
       {2, 5, 4, 7},
       {8, 5, 10, 7},
       kEast,
       kWest,
       line({3, 6}, {8, 6}) + std::vector<TCell>{{9, 6}}},
      {"a 5 x 7 room left by its north door",
       {5, 10, 9, 16},
       {5, 2, 9, 6},
       kNorth,
       kSouth,
       line({7, 13}, {7, 6}) + line({7, 4}, {7, 3})},
      {"westward into a 5 x 5 room",
       {10, 5, 14, 9},
       {2, 5, 6, 9},
       kWest,
       kEast,
       line({12, 7}, {6, 7}) + line({4, 7}, {3, 7})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    clearDungeon();
    putRoom(0, 0, c.a[0], c.a[1], c.a[2], c.a[3]);
    putRoom(0, 1, c.b[0], c.b[1], c.b[2], c.b[3]);
    linkRooms(0, 0, c.a_side, 1, c.b_side);
    rebuildGrid();
    const TDoor from = doorTo(0, 0, 1), to = doorTo(0, 1, 0);
    EXPECT_EQ(from.side, c.a_side);
    EXPECT_EQ(to.side, c.b_side);
    ASSERT_TRUE(findRoute(from.point, to.point, path));
    walkPath(path, 0, 0, 1);
    EXPECT_EQ(text(cellsOf(path)), text(c.want));
  }
}

TEST_F(WalkPathTest, RoomsNotLinkedAddNoLeg) {
  clearDungeon();
  putRoom(0, 0, 2, 5, 6, 9);
  putRoom(0, 1, 10, 5, 14, 9);
  EXPECT_EQ(doorTo(0, 0, 1), TDoor{});
  path.fill(kNoCell);
  path[0] = {1, 1};
  walkPath(path, 0, 0, 1);
  EXPECT_EQ(text(cellsOf(path)), "(1,1)");
  walkPath(path, 5, 9, -3);  // no such floor or rooms
  EXPECT_EQ(text(cellsOf(path)), "(1,1)");
}

// Every linked pair of a built floor has a route; the raid's count is 100.
TEST_F(WalkPathTest, EveryLinkedPairOfABuiltFloorHasAWalk) {
  newGame();
  putRoom(0, 1, 6, 1, 10, 5);
  putRoom(0, 2, 6, 9, 10, 13);
  putRoom(0, 3, 13, 4, 17, 8);
  linkRooms(0, 0, kNorth, 1, kNorth);
  linkRooms(0, 1, kWest, 2, kNorth);
  linkRooms(0, 2, kWest, 3, kNorth);
  linkRooms(0, 1, kSouth, 3, kWest);
  rebuildGrid();
  for (int32_t a = 0; a < 4; ++a)
    for (int8_t b : roomOf(dungeon, 0, a).links) {
      if (b == -1) continue;
      SCOPED_TRACE(std::to_string(a) + " to " + std::to_string(b));
      path.fill(TCell{0, 0});
      ASSERT_TRUE(findRoute(doorTo(0, a, b).point, doorTo(0, b, a).point, path));
      walkPath(path, 0, a, b);
      const std::vector<TCell> walk = cellsOf(path);
      EXPECT_EQ(walk.front(), centreCell(roomOf(dungeon, 0, a)));
      const TCell door_b = doorTo(0, b, a).point;
      bool arrived = false;
      for (size_t i = 1; i < walk.size() && !arrived; ++i) {
        const int32_t step =
            std::abs(walk[i].column - walk[i - 1].column) + std::abs(walk[i].row - walk[i - 1].row);
        EXPECT_EQ(step, 1) << text(walk);
        arrived = walk[i] == door_b;
      }
      EXPECT_TRUE(arrived) << text(walk);
    }
  EXPECT_TRUE(hp->messages().empty());
}

}  // namespace
