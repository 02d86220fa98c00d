// The floor map's pictures, the room highlights, the header box, and the map's part in the
// window's input modes.
#include "dungeon/floor_map.h"

#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_cells.h"
#include "dungeon/map_hooks.h"
#include "dungeon/room_placement.h"
#include "gfx/pack_picture.h"
#include "grid_fixture.h"
#include "input/mode_hooks.h"
#include "platform/data_files.h"
#include "support/town_fixture.h"

namespace {

class FloorMapTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    fillCellBounds();
    for (int32_t n = 0; n < 5; ++n) ASSERT_TRUE(bm_picLoad(base_folder + kPicDmPack, n, pics[n]));
    // The entrance, a room east of it joined by its north door, and a stairs room down.
    putRoom(0, 1, 6, 1, 10, 5);
    linkRooms(0, 0, kNorth, 1, kNorth);
    putRoom(0, 2, 12, 10, 16, 14);
    roomOf(dungeon, 0, 2).stairs = 1;
    putRoom(1, 0, 13, 11, 15, 13);
    roomOf(dungeon, 1, 0).stairs = 0;
    rebuildGrid();
  }

  // The cell shows picture n, scaled into its 24 x 24 square.
  bool cellShows(const TPicture& p, int32_t column, int32_t row, int32_t n) {
    TPicture want(24, 24);
    want.copyRect({0, 0, 24, 24}, pics[n], {0, 0, pics[n].width(), pics[n].height()});
    const TRect r = cell_bounds[static_cast<size_t>(cellIndex(column, row))];
    for (int32_t y = 0; y < 24; ++y)
      for (int32_t x = 0; x < 24; ++x)
        if (p.pixel(r.left + x, r.top + y) != want.pixel(x, y)) return false;
    return true;
  }

  std::array<TPicture, 5> pics;
};

TEST_F(FloorMapTest, EachCellShowsItsPicture) {
  back_picture.fill({0, 0, 792, 616}, TColor{1, 2, 3});
  drawFloorMap(back_picture, 0);
  EXPECT_TRUE(cellShows(back_picture, 1, 1, 2));             // wall
  EXPECT_TRUE(cellShows(back_picture, 2, 1, 0));             // the entrance's door
  EXPECT_TRUE(cellShows(back_picture, 5, 0, 0));             // corridor
  EXPECT_TRUE(cellShows(back_picture, 7, 2, 1));             // inside
  EXPECT_TRUE(cellShows(back_picture, 2, 2, 3));             // the entrance mark on its centre
  EXPECT_TRUE(cellShows(back_picture, 14, 12, 4));           // the stairs mark
  EXPECT_EQ(back_picture.pixel(30, 480), kBlack);            // rock
  EXPECT_EQ(back_picture.pixel(70, 50), kBlack);             // the gap between two walls
  EXPECT_EQ(back_picture.pixel(10, 10), (TColor{1, 2, 3}));  // outside the map area
}

TEST_F(FloorMapTest, AStairsPairShowsTheMarkOnBothFloors) {
  dungeon.floor = 1;
  drawFloorMap(back_picture, 1);
  EXPECT_TRUE(cellShows(back_picture, 14, 12, 4));
  EXPECT_FALSE(cellShows(back_picture, 2, 2, 3));  // no entrance upstairs
  EXPECT_EQ(back_picture.pixel(60, 60), kBlack);
}

TEST_F(FloorMapTest, HighlightingARoom) {
  base_picture.fill({0, 0, 792, 616}, TColor{10, 20, 30});
  back_picture.fill({0, 0, 792, 616}, TColor{99, 99, 99});
  highlightRoom(back_picture, base_picture, cellIndex(8, 3));
  EXPECT_TRUE(cell_ok);
  // Room 1, walls included: cells (6, 1) to (10, 5).
  EXPECT_EQ(back_picture.pixel(171, 46), (TColor{245, 235, 225}));
  EXPECT_EQ(back_picture.pixel(294, 144), (TColor{245, 235, 225}));
  EXPECT_EQ(back_picture.pixel(295, 144), (TColor{10, 20, 30}));

  highlightRoom(back_picture, base_picture, cellIndex(6, 3));  // its wall
  EXPECT_FALSE(cell_ok);
  EXPECT_EQ(back_picture.pixel(171, 46), (TColor{10, 20, 30}));

  back_picture.fill({0, 0, 792, 616}, TColor{99, 99, 99});
  cell_ok = true;
  highlightRoom(back_picture, base_picture, -1);  // nothing under the pointer: all stays
  EXPECT_TRUE(cell_ok);
  EXPECT_EQ(back_picture.pixel(171, 46), (TColor{99, 99, 99}));
}

TEST_F(FloorMapTest, HighlightingTheLinksOfARoom) {
  putRoom(0, 3, 1, 8, 5, 12);
  linkRooms(0, 1, kWest, 3, kNorth);
  rebuildGrid();
  base_picture.fill({0, 0, 792, 616}, TColor{10, 20, 30});
  const TColor lit{245, 235, 225}, dark{10, 20, 30};
  struct TCase {
    int32_t entry;
    TColor entrance, room3;
  };
  for (const TCase& c : {TCase{0, lit, dark}, TCase{1, dark, lit}, TCase{4, lit, lit},
                         TCase{2, dark, dark}, TCase{7, dark, dark}}) {
    SCOPED_TRACE(c.entry);
    highlightLinks(back_picture, base_picture, c.entry, 1);
    EXPECT_EQ(back_picture.pixel(50, 50), c.entrance);
    EXPECT_EQ(back_picture.pixel(50, 225), c.room3);
    EXPECT_EQ(back_picture.pixel(175, 50), dark);  // room 1 itself
  }
}

TEST_F(FloorMapTest, TheHeaderBox) {
  hero.money = 1234;
  dungeon.floor = 2;
  back_picture.fill({0, 0, 792, 616}, kWhite);
  drawBuildHeader(back_picture);
  EXPECT_EQ(back_picture.pixel(543, 507), (TColor{50, 50, 50}));
  EXPECT_EQ(back_picture.pixel(772, 596), kWhite);
  int32_t lit = 0;
  for (int32_t y = 506; y < 596; ++y)
    for (int32_t x = 542; x < 772; ++x) lit += back_picture.pixel(x, y) == TColor{250, 250, 250};
  EXPECT_GT(lit, 50);
}

// The map picks answer through the hooks: the room at a cell, the hover previews, and the
// redraw of a cancelled pick.
TEST_F(FloorMapTest, TheMapPicksThroughTheHooks) {
  installFloorMapHooks();
  enterCellRects();
  EXPECT_EQ(roomAtCellHooked(cellIndex(8, 3)), 1);
  EXPECT_EQ(roomAtCellHooked(cellIndex(6, 3)), -1);
  EXPECT_EQ(roomAtCellHooked(-1), -1);

  base_picture.fill({0, 0, 792, 616}, TColor{10, 20, 30});
  const TRect centre = cell_bounds[static_cast<size_t>(cellIndex(8, 3))];
  click_result = 22;
  FormMouseMove(false, centre.left + 5, centre.top + 5);
  EXPECT_TRUE(cell_ok);
  EXPECT_EQ(back_picture.pixel(171, 46), (TColor{245, 235, 225}));

  // Mode 23 also shows the room's contents in the side column.
  back_picture.fill({0, 0, 792, 616}, TColor{99, 99, 99});
  click_result = 23;
  FormMouseMove(false, centre.left + 5, centre.top + 5);
  EXPECT_EQ(back_picture.pixel(700, 400), kBlack);

  // Mode 20 shows the preview its pick hands to the wait, for the kind being placed.
  room_kind_table[0].width = room_kind_table[0].height = 5;
  click_result = 20;
  const TRect free_cell = cell_bounds[static_cast<size_t>(cellIndex(3, 13))];
  {
    const TPanelScope preview(
        20, [](int32_t cell) { previewRoom(back_picture, base_picture, cell, 0); });
    FormMouseMove(false, free_cell.left + 1, free_cell.top + 1);
    EXPECT_TRUE(cell_ok);
    EXPECT_EQ(back_picture.pixel(free_cell.left, free_cell.top), (TColor{245, 235, 225}));
  }
  EXPECT_FALSE(modePanel(20)) << "the pick's preview goes with its wait";

  // A right click on the map puts the current floor's map back into the base picture.
  click_result = 21;
  FormMouseUp(TMouseButton::Right, 100, 100);
  EXPECT_EQ(choice_index, -1);
  EXPECT_TRUE(cellShows(base_picture, 5, 0, 0));
}

}  // namespace
