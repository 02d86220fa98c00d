#pragma once
// The floor model: cells, room geometry and the lookups on the current floor's rooms and grid.
// The room records are the truth; the grid is derived from them (see corridor_digging.h).
#include <cstdint>

#include "state/state_records.h"

// A map cell by column and row; (-1, -1) is no cell and ends a list of cells.
struct TCell {
  int32_t column = -1;
  int32_t row = -1;
  friend bool operator==(const TCell&, const TCell&) = default;
};
inline constexpr TCell kNoCell{-1, -1};

// Sides of a room, in the order of its links.
enum TSide : int32_t { kNorth = 0, kWest = 1, kSouth = 2, kEast = 3 };
inline constexpr int32_t kSides = 4;

constexpr int32_t cellIndex(int32_t column, int32_t row) { return column * kGridSide + row; }
constexpr TCell cellOf(int32_t index) { return {index / kGridSide, index % kGridSide}; }
constexpr bool onGrid(int32_t column, int32_t row) {
  return column >= 0 && column < kGridSide && row >= 0 && row < kGridSide;
}
constexpr bool onGrid(TCell c) { return onGrid(c.column, c.row); }

// A slot holds a room when its left is not -1; only a room whose rectangle lies on the grid is
// laid out, drawn or walked (a save may say otherwise, the loader refuses most of it).
constexpr bool roomInUse(const TRoom& room) { return room.left != -1; }
constexpr bool roomOnGrid(const TRoom& room) {
  return roomInUse(room) && onGrid(room.left, room.top) && onGrid(room.right, room.bottom) &&
         room.left <= room.right && room.top <= room.bottom;
}

constexpr TCell centreCell(const TRoom& room) {
  return {room.left + (room.right - room.left) / 2, room.top + (room.bottom - room.top) / 2};
}
// The wall cell where the corridor of the side enters, and one step outwards from it.
TCell doorPoint(const TRoom& room, int32_t side);
TCell outwardStep(int32_t side);

// The current floor, always 0..2 whatever the record holds.
int32_t currentFloor();
TRoom& roomOf(TDungeon& d, int32_t floor, int32_t slot);
const TRoom& roomOf(const TDungeon& d, int32_t floor, int32_t slot);
// A slot of the current floor of the live dungeon.
TRoom& currentRoom(int32_t slot);

// Slot 0..6 of the room whose inside holds the cell on the current floor; -1 for walls,
// corridors, rock and cells off the grid.
int32_t roomAtCell(int32_t cell);
// The first room kind 0..9 with the room's width and height; -1 when none has them.
int32_t roomKindOf(int32_t slot);

// The door of room `slot` of the floor whose link is `other` (the last such side), or
// (-1, -1) with side -1 when the rooms are not linked.
struct TDoor {
  TCell point = kNoCell;
  int32_t side = -1;
  friend bool operator==(const TDoor&, const TDoor&) = default;
};
TDoor doorTo(int32_t floor, int32_t slot, int32_t other);
TDoor doorTo(const TDungeon& d, int32_t floor, int32_t slot, int32_t other);
