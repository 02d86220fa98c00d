// The grid is saved with the rooms and comes back the same.
#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/room_placement.h"
#include "grid_fixture.h"
#include "state/data_tables.h"
#include "state/save_file.h"

namespace {

// Builds a floor of linked rooms, turns it into a save image and parses that back. The grid must
// match as loaded, and again after a rebuild on the loaded records.
TEST(SaveGrid, SaveLoadGivesTheSameGrid) {
  clearAllTables();
  room_kind_table[0].width = room_kind_table[0].height = 5;
  newGame();
  // The rooms take slots 1, 2 and 3 in this order, and the links below name them by slot.
  for (int32_t cell : {cellIndex(6, 1), cellIndex(6, 9), cellIndex(13, 4)})
    ASSERT_NE(placeRoom(0, cell), -1);
  linkRooms(0, 0, kNorth, 1, kNorth);
  linkRooms(0, 1, kWest, 2, kNorth);
  linkRooms(0, 2, kWest, 3, kNorth);
  rebuildGrid();
  const TDungeon built = dungeon;

  TSaveRecords loaded;
  ASSERT_TRUE(parseSaveImage(saveImage(), loaded));
  EXPECT_EQ(loaded.dungeon.grid, built.grid);
  EXPECT_EQ(loaded.dungeon.rooms, built.rooms);
  rebuildGridOf(loaded.dungeon);
  EXPECT_EQ(loaded.dungeon.grid, built.grid);
}

}  // namespace
