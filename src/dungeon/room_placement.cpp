/*
 * Decides where a new room may stand, previews it under the pointer and writes its record.
 * roomMisfit holds the whole rule; roomFits, placeRoom and previewRoom all go through it, so the
 * preview and the placing agree. It reads the grid of the current floor, so after placeRoom the
 * grid must be rebuilt before the next test, or the new room still counts as rock.
 */
#include "dungeon/room_placement.h"

#include "dungeon/floor_cells.h"
#include "dungeon/floor_model.h"
#include "gfx/layout.h"
#include "dungeon/site_preview.h"
#include "input/waits.h"
#include "platform/look_setting.h"
#include "state/data_tables.h"
#include "state/game_state.h"

namespace {

// Gives false for a kind outside the table before indexing it; w and h are then left as they were.
bool kindSize(int32_t kind, int32_t& w, int32_t& h) {
  if (kind < 0 || kind >= static_cast<int32_t>(kRoomKinds)) return false;
  const TRoomKindData& k = room_kind_table[static_cast<size_t>(kind)];
  w = k.width;
  h = k.height;
  return w >= 3 && w <= kGridSide - 2 && h >= 3 && h <= kGridSide - 2;
}

bool isRock(int32_t x, int32_t y) { return dungeon.cell(currentFloor(), x, y) == kCellRock; }

}  // namespace

int32_t firstEmptySlot() {
  for (int32_t s = 0; s < kRoomsPerFloor; ++s)
    if (!roomInUse(currentRoom(s))) return s;
  return -1;
}

TRoomMisfit roomMisfit(int32_t kind, int32_t cell) {
  int32_t w = 0, h = 0;
  // A cell off the grid is also reported as NoKind, which covers the -1 of a pointer outside the
  // map.
  if (cell < 0 || cell >= kGridCells || !kindSize(kind, w, h)) return TRoomMisfit::NoKind;
  const TCell c = cellOf(cell);
  // On a grid 20 cells wide, a room 5 wide may start at column 14 at the latest: 14 + 5 = 19
  // passes, and its right wall is at 18, inside the ring.
  if (c.column + w > kGridSide - 1 || c.row + h > kGridSide - 1 || c.column <= 0 || c.row <= 0)
    return TRoomMisfit::OffTheEdge;
  // The neighbours reach one cell beyond the room. The edge test above keeps them on the grid, so
  // it must come first.
  for (int32_t x = c.column; x < c.column + w; ++x)
    for (int32_t y = c.row; y < c.row + h; ++y)
      for (int32_t nx = x - 1; nx <= x + 1; ++nx)
        for (int32_t ny = y - 1; ny <= y + 1; ++ny)
          if (!isRock(nx, ny)) return TRoomMisfit::TooClose;
  return TRoomMisfit::Fits;
}

bool roomFits(int32_t kind, int32_t cell) { return roomMisfit(kind, cell) == TRoomMisfit::Fits; }

int32_t placeRoom(int32_t room_kind, int32_t cell) {
  const int32_t s = firstEmptySlot();
  // The test comes before any write, and it also proves that room_kind is a valid index for the
  // table below.
  if (s == -1 || !roomFits(room_kind, cell)) return -1;
  const TRoomKindData& kind = room_kind_table[static_cast<size_t>(room_kind)];
  const TCell c = cellOf(cell);
  TRoom& room = currentRoom(s);
  room.left = c.column;
  room.top = c.row;
  // Right and bottom are the last cells of the room itself, hence the - 1: left 4 and width 5 give
  // right 8.
  room.right = c.column + kind.width - 1;
  room.bottom = c.row + kind.height - 1;
  room.width = static_cast<uint8_t>(kind.width);
  room.height = static_cast<uint8_t>(kind.height);
  room.links.fill(-1);
  room.monster = room.trap = room.box = room.treasure = room.stairs = kNone;
  return s;
}

void previewRoom(TPicture& back, const TPicture& base, int32_t cell, int32_t room_kind) {
  back.copyRect(kFloorMapArea, base, kFloorMapArea);
  // Set before the two looks part, so that both leave the same answer for the pick.
  cell_ok = roomFits(room_kind, cell);
  if (!classicLook()) {
    drawPlacementGrid(back);
    drawSitePreview(back, room_kind, cell, roomMisfit(room_kind, cell));
    return;
  }
  if (!cell_ok) return;
  const TRoomKindData& kind = room_kind_table[static_cast<size_t>(room_kind)];
  const TCell c = cellOf(cell);
  const TRect& first = cell_bounds[static_cast<size_t>(cell)];
  // The bounds of the first and last cell together span the whole room, walls included.
  const TRect& last = cell_bounds[static_cast<size_t>(
      cellIndex(c.column + kind.width - 1, c.row + kind.height - 1))];
  back.invert({first.left, first.top, last.right, last.bottom});
}
