// The enhanced look's placement preview: the room's whole place tinted green where it fits and
// red where it does not, the reason by the same rule as the fit, and the grid between cells.
#include "dungeon/site_preview.h"

#include <gtest/gtest.h>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "dungeon/room_placement.h"
#include "gfx/layout.h"
#include "input/waits.h"
#include "platform/look_setting.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "support/headless_game.h"

namespace {

constexpr TColor kGround{10, 20, 30};

class SitePreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startHeadlessGame();
    fillCellBounds();
    clearAllTables();
    room_kind_table[0].width = 5;
    room_kind_table[0].height = 5;
    newGame();
    setClassicLook(false);
    base_picture.fill({0, 0, 792, 616}, kGround);
    back_picture = base_picture;
  }
  void TearDown() override { setClassicLook(true); }
  static bool reddish(TColor c) { return c.r > c.g + 60 && c.r > c.b + 60; }
  static bool greenish(TColor c) { return c.g > c.r + 60 && c.g > c.b + 60; }
};

TEST_F(SitePreviewTest, AFittingPlaceIsGreenAndARefusedOneRedWithItsReason) {
  // Cells (6, 2) to (10, 6) fit: pixels (171, 71) up to (295, 195).
  previewRoom(back_picture, base_picture, cellIndex(6, 2), 0);
  EXPECT_TRUE(cell_ok);
  EXPECT_TRUE(greenish(back_picture.pixel(171, 71)));
  EXPECT_TRUE(greenish(back_picture.pixel(294, 194)));
  EXPECT_EQ(back_picture.pixel(300, 200), kGround);

  // Touching the entrance's wall: refused, tinted red all the same, the hover takes nothing.
  previewRoom(back_picture, base_picture, cellIndex(4, 1), 0);
  EXPECT_FALSE(cell_ok);
  EXPECT_TRUE(reddish(back_picture.pixel(cell_bounds[cellIndex(4, 1)].left + 3,
                                         cell_bounds[cellIndex(4, 1)].top + 3)));
  EXPECT_TRUE(reddish(back_picture.pixel(cell_bounds[cellIndex(8, 5)].left + 3,
                                         cell_bounds[cellIndex(8, 5)].top + 3)));
  EXPECT_FALSE(greenish(back_picture.pixel(171, 71)));
  // The reason is written in panel D: its ground is no longer all black.
  bool written = false;
  for (int32_t x = kDungeonPanelD.left; x < kDungeonPanelD.right && !written; ++x)
    for (int32_t y = kDungeonPanelD.top; y < kDungeonPanelD.bottom && !written; ++y)
      written = back_picture.pixel(x, y) != kBlack;
  EXPECT_TRUE(written);
}

TEST_F(SitePreviewTest, TheReasonFollowsTheFitRule) {
  struct TCase {
    int32_t column, row;
    TRoomMisfit misfit;
  };
  const TCase cases[] = {
      {6, 2, TRoomMisfit::Fits},       {4, 1, TRoomMisfit::TooClose},
      {2, 2, TRoomMisfit::TooClose},   {0, 8, TRoomMisfit::OffTheEdge},
      {15, 8, TRoomMisfit::OffTheEdge}, {8, 19, TRoomMisfit::OffTheEdge},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(roomMisfit(0, cellIndex(c.column, c.row)), c.misfit) << c.column << "," << c.row;
  EXPECT_EQ(roomMisfit(3, cellIndex(8, 8)), TRoomMisfit::NoKind);  // a kind of no size
  // Over every cell the reason is empty exactly where the room fits.
  for (int32_t cell = 0; cell < kGridCells; ++cell)
    ASSERT_EQ(misfitText(roomMisfit(0, cell)).empty(), roomFits(0, cell)) << cell;
}

TEST_F(SitePreviewTest, TheGridRunsBetweenTheCellsOnly) {
  drawPlacementGrid(back_picture);
  const TRect first = cell_bounds[0];
  EXPECT_NE(back_picture.pixel(first.right, first.top + 5), kGround);   // the gap after it
  EXPECT_NE(back_picture.pixel(first.left + 5, first.top - 1), kGround);  // the gap above it
  EXPECT_EQ(back_picture.pixel(first.left + 5, first.top + 5), kGround);  // a cell's inside
  EXPECT_EQ(back_picture.pixel(kFloorMapArea.right + 3, 100), kGround);  // beyond the map
}

TEST_F(SitePreviewTest, TheClassicPreviewHasNoGridNorTint) {
  setClassicLook(true);
  previewRoom(back_picture, base_picture, cellIndex(4, 1), 0);
  EXPECT_EQ(back_picture.pixel(cell_bounds[0].right, cell_bounds[0].top + 5), kGround);
  EXPECT_EQ(back_picture.pixel(cell_bounds[cellIndex(4, 1)].left + 3,
                               cell_bounds[cellIndex(4, 1)].top + 3),
            kGround);
}

}  // namespace

namespace {
TEST(ContentsPlace, TheEnhancedContentsScreenStandsBesideTheRoom) {
  const TRect fixed = kRoomContentsArea;
  struct TCase {
    TRect room;
    int32_t left;  // where the screen begins; the fixed place's left when no side is free
  };
  const TCase cases[] = {
      {{21, 21, 95, 95}, kFloorMapArea.right - 5 - fixed.width()},    // a room on the left
      {{421, 221, 520, 320}, kFloorMapArea.left + 5},                 // a room on the right
      {{196, 71, 320, 195}, fixed.left},                              // both sides blocked
      {{}, fixed.left},                                               // no room
  };
  for (const TCase& c : cases) {
    const TRect at = contentsPlaceBeside(c.room);
    EXPECT_EQ(at.left, c.left) << c.room.left;
    EXPECT_EQ(at.width(), fixed.width());
    EXPECT_EQ(at.height(), fixed.height());
    if (at.left != fixed.left) {
      EXPECT_FALSE(at.left < c.room.right && c.room.left < at.right);
    }
  }
}
}  // namespace
