/*
 * Answers geometry and lookup questions from a dungeon's room records and grid. The lookups that
 * take no floor go through currentFloor into the live dungeon, while doorTo can also be given
 * another dungeon and floor. roomOf and currentRoom index without a check, so the slot must be
 * tested first, as roomKindOf and doorTo do.
 */
#include "dungeon/floor_model.h"

#include "state/data_tables.h"
#include "state/game_state.h"


// Each door sits in the middle of its wall. For left 2, top 3, right 5, bottom 7 the centre is (3,
// 5), so north gives (3, 3) and east (5, 5).
TCell doorPoint(const TRoom& room, int32_t side) {
  const TCell c = centreCell(room);
  switch (side) {
    case kNorth:
      return {c.column, room.top};
    case kWest:
      return {room.left, c.row};
    case kSouth:
      return {c.column, room.bottom};
    case kEast:
      return {room.right, c.row};
    default:
      return kNoCell;
  }
}

TCell outwardStep(int32_t side) {
  switch (side) {
    case kNorth:
      return {0, -1};
    case kWest:
      return {-1, 0};
    case kSouth:
      return {0, 1};
    case kEast:
      return {1, 0};
    default:
      return {0, 0};
  }
}

int32_t currentFloor() { return dungeon.floor < kFloors ? dungeon.floor : 0; }

TRoom& roomOf(TDungeon& d, int32_t floor, int32_t slot) {
  return d.rooms[static_cast<size_t>(floor)][static_cast<size_t>(slot)];
}
const TRoom& roomOf(const TDungeon& d, int32_t floor, int32_t slot) {
  return d.rooms[static_cast<size_t>(floor)][static_cast<size_t>(slot)];
}

TRoom& currentRoom(int32_t slot) { return roomOf(dungeon, currentFloor(), slot); }

int32_t roomAtCell(int32_t cell) {
  if (cell < 0 || cell >= kGridCells) return -1;
  const uint8_t code = dungeon.grid[static_cast<size_t>(currentFloor())][static_cast<size_t>(cell)];
  // Codes below kRoomsPerFloor are slot numbers; every other code gives -1.
  return code < kRoomsPerFloor ? code : -1;
}

int32_t roomKindOf(int32_t slot) {
  if (slot < 0 || slot >= kRoomsPerFloor) return -1;
  const TRoom& room = currentRoom(slot);
  for (int32_t k = 0; k < static_cast<int32_t>(kRoomKinds); ++k) {
    const TRoomKindData& kind = room_kind_table[static_cast<size_t>(k)];
    if (kind.width == room.width && kind.height == room.height) return k;
  }
  return -1;
}

TDoor doorTo(const TDungeon& d, int32_t floor, int32_t slot, int32_t other) {
  if (floor < 0 || floor >= kFloors || slot < 0 || slot >= kRoomsPerFloor) return {};
  const TRoom& room = roomOf(d, floor, slot);
  if (!roomOnGrid(room)) return {};
  TDoor door;
  // There is no break, so a later side replaces an earlier one. An unlinked side holds -1, which
  // must not count as a match.
  for (int32_t k = 0; k < kSides; ++k)
    if (room.links[static_cast<size_t>(k)] == other && other != -1) door = {doorPoint(room, k), k};
  return door;
}

TDoor doorTo(int32_t floor, int32_t slot, int32_t other) {
  return doorTo(dungeon, floor, slot, other);
}
