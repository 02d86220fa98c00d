// Where a new room may go, the room it becomes, and its preview on the map.
#include "dungeon/room_placement.h"

#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_cells.h"
#include "gfx/layout.h"
#include "grid_fixture.h"
#include "input/waits.h"
#include "state/data_tables.h"
#include "support/headless_game.h"

namespace {

// Checks where a room may stand, what placing it writes and how its preview is drawn, each time
// from a headless new game with two room kinds, 5 x 5 and 4 x 7. A cell index goes to roomFits for
// a verdict, to placeRoom to fill a slot, or to previewRoom, which leaves its verdict in cell_ok.
// The tests share the global dungeon and tables, so the tables are cleared before the kinds are
// set.
class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startHeadlessGame();
    fillCellBounds();
    clearAllTables();
    room_kind_table[0] = {};
    room_kind_table[0].width = 5;
    room_kind_table[0].height = 5;
    room_kind_table[1].width = 4;
    room_kind_table[1].height = 7;
    newGame();
  }
};

TEST_F(PlacementTest, WhereARoomFits) {
  struct TCase {
    const char* what;
    int32_t kind, column, row;
    bool fits;
  };
  // The entrance covers (1, 1)-(3, 3): nothing may touch it, even diagonally.
  const TCase cases[] = {
      {"one cell of rock beside the entrance", 0, 5, 1, true},
      {"touching the entrance's wall", 0, 4, 1, false},
      {"diagonally touching the entrance's corner", 0, 4, 4, false},
      {"one cell of rock below the entrance", 0, 1, 5, true},
      {"overlapping the entrance", 0, 2, 2, false},
      {"on the outer ring's left column", 0, 0, 8, false},
      {"on the outer ring's top row", 0, 8, 0, false},
      {"reaching the right column", 0, 15, 8, false},
      {"against the right ring", 0, 14, 8, true},
      {"reaching the bottom row (4 x 7)", 1, 8, 13, false},
      {"against the bottom ring (4 x 7)", 1, 8, 12, true},
      {"a top-left on row 19", 0, 8, 19, false},
      {"a top-left on column 19", 0, 19, 8, false},
      {"a kind of no size", 2, 8, 8, false},
      {"a kind beyond the ten", 10, 8, 8, false},
      {"a kind below zero", -1, 8, 8, false},
  };
  // A 5 x 5 room at column 14 ends at 14 + 5 - 1 = 18, just inside the ring; at column 15 it would
  // end on 19.
  for (const TCase& c : cases)
    EXPECT_EQ(roomFits(c.kind, cellIndex(c.column, c.row)), c.fits) << c.what;
  // The 20 x 20 grid has indices 0 to 399, so these are the nearest values outside each end.
  EXPECT_FALSE(roomFits(0, -1));
  EXPECT_FALSE(roomFits(0, 400));
}

TEST_F(PlacementTest, ACorridorKeepsRoomsAwayToo) {
  dungeon.cell(0, 9, 9) = kCellCorridor;
  EXPECT_FALSE(roomFits(0, cellIndex(5, 5)));  // (9, 9) is a neighbour of its corner
  // The room starts at column 11, which leaves column 10 as rock beside the corridor.
  EXPECT_TRUE(roomFits(0, cellIndex(11, 5)));
}

TEST_F(PlacementTest, ThePlacedRoom) {
  TRoom& old = roomOf(dungeon, 0, 1);
  old.trap_uses = 4;  // left as the slot had it
  EXPECT_EQ(placeRoom(1, cellIndex(6, 2)), 1);
  const TRoom& r = roomOf(dungeon, 0, 1);
  // Right and bottom are inclusive: 6 + 4 - 1 = 9 and 2 + 7 - 1 = 8.
  EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{6, 2, 9, 8}));
  EXPECT_EQ(r.width, 4);
  EXPECT_EQ(r.height, 7);
  EXPECT_EQ(r.links, (std::array<int8_t, 4>{-1, -1, -1, -1}));
  EXPECT_EQ((std::array{r.monster, r.trap, r.box, r.treasure, r.stairs}),
            (std::array<uint8_t, 5>{255, 255, 255, 255, 255}));
  EXPECT_EQ(r.trap_uses, 4);
  EXPECT_EQ(roomKindOf(1), 1);
  EXPECT_EQ(roomKindOf(0), -1);  // the entrance is no kind
}

TEST_F(PlacementTest, TheFirstEmptySlotOfTheCurrentFloor) {
  dungeon.floor = 1;
  EXPECT_EQ(placeRoom(0, cellIndex(2, 2)), 0);
  // The first room's cells must be on the grid before the next place is judged.
  rebuildGrid();
  EXPECT_EQ(placeRoom(0, cellIndex(10, 2)), 1);
  EXPECT_EQ(roomOf(dungeon, 0, 1).left, -1);  // floor 0 untouched
}

TEST_F(PlacementTest, AFullFloorOrABadPlaceChangesNothing) {
  EXPECT_EQ(placeRoom(0, cellIndex(2, 2)), -1);  // on the entrance
  // One-cell rooms in column 1 use up the slots but stay clear of (8, 2), so the later refusal
  // comes from the lack of a slot.
  for (int32_t s = 1; s < kRoomsPerFloor; ++s) putRoom(0, s, 1, 10 + s, 1, 10 + s);
  const TDungeon before = dungeon;
  EXPECT_EQ(firstEmptySlot(), -1);
  EXPECT_EQ(placeRoom(0, cellIndex(8, 2)), -1);
  EXPECT_EQ(dungeon, before);
}

TEST_F(PlacementTest, ThePreviewInvertsTheRoomWhereItFits) {
  base_picture.fill({0, 0, 792, 616}, TColor{10, 20, 30});
  back_picture.fill({0, 0, 792, 616}, TColor{99, 99, 99});
  previewRoom(back_picture, base_picture, cellIndex(6, 2), 0);
  EXPECT_TRUE(cell_ok);
  // Cells (6, 2) to (10, 6): pixels (171, 71) up to (295, 195).
  EXPECT_EQ(back_picture.pixel(171, 71), (TColor{245, 235, 225}));
  // Each channel becomes 255 minus the base's, so 10 gives 245. The right and bottom edges are
  // exclusive: 294 is the last inverted column.
  EXPECT_EQ(back_picture.pixel(294, 194), (TColor{245, 235, 225}));
  EXPECT_EQ(back_picture.pixel(295, 194), (TColor{10, 20, 30}));
  EXPECT_EQ(back_picture.pixel(170, 71), (TColor{10, 20, 30}));
  EXPECT_EQ(back_picture.pixel(530, 300), (TColor{99, 99, 99}));  // outside the map area

  // This place covers cell (6, 2) too, so the base colour there shows that the old inversion is
  // gone and a refused room gets none.
  previewRoom(back_picture, base_picture, cellIndex(4, 1), 0);
  EXPECT_FALSE(cell_ok);
  EXPECT_EQ(back_picture.pixel(171, 71), (TColor{10, 20, 30}));
  // Set by hand because the last call left it false, which would hide a preview that ignores cell
  // -1.
  cell_ok = true;
  previewRoom(back_picture, base_picture, -1, 0);
  EXPECT_FALSE(cell_ok);
}

}  // namespace
