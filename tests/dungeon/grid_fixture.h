#pragma once
// Small floors for the dungeon's tests: rooms put straight into the records, links set side by
// side, and the grid a layout should give, drawn as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/floor_model.h"
#include "state/game_state.h"

// Every slot of every floor empty, every cell rock, floor 0 current.
inline void clearDungeon(TDungeon& d = dungeon) {
  d = TDungeon{};
  for (auto& floor_rooms : d.rooms)
    for (TRoom& room : floor_rooms) {
      room.left = room.top = room.right = room.bottom = -1;
      room.links.fill(-1);
      room.monster = room.trap = room.box = room.treasure = room.stairs = kNone;
    }
  for (auto& g : d.grid) g.fill(kCellRock);
}

inline void putRoom(int32_t floor, int32_t slot, int32_t left, int32_t top, int32_t right,
                    int32_t bottom, TDungeon& d = dungeon) {
  TRoom& room = roomOf(d, floor, slot);
  room.left = left;
  room.top = top;
  room.right = right;
  room.bottom = bottom;
  room.width = static_cast<uint8_t>(right - left + 1);
  room.height = static_cast<uint8_t>(bottom - top + 1);
}

// Joins side a_side of room a to side b_side of room b.
inline void linkRooms(int32_t floor, int32_t a, int32_t a_side, int32_t b, int32_t b_side,
                      TDungeon& d = dungeon) {
  roomOf(d, floor, a).links[static_cast<size_t>(a_side)] = static_cast<int8_t>(b);
  roomOf(d, floor, b).links[static_cast<size_t>(b_side)] = static_cast<int8_t>(a);
}

// One floor as 20 text rows, row 0 first: '.' rock, '#' wall, '0'..'6' a room's inside, '+' a
// corridor or door, '?' anything else.
inline std::vector<std::string> gridRows(const TDungeon& d, int32_t floor) {
  std::vector<std::string> rows(kGridSide, std::string(kGridSide, '?'));
  for (int32_t c = 0; c < kGridSide; ++c)
    for (int32_t r = 0; r < kGridSide; ++r) {
      const uint8_t code = d.grid[static_cast<size_t>(floor)][static_cast<size_t>(cellIndex(c, r))];
      char ch = '?';
      if (code == kCellRock)
        ch = '.';
      else if (code == kCellWall)
        ch = '#';
      else if (code == kCellCorridor)
        ch = '+';
      else if (code < kRoomsPerFloor)
        ch = static_cast<char>('0' + code);
      rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = ch;
    }
  return rows;
}

inline std::string joinRows(const std::vector<std::string>& rows) {
  std::string s;
  for (const std::string& r : rows) s += r + "\n";
  return s;
}

// The floor's grid is exactly the drawing, cell by cell.
inline void expectGrid(const TDungeon& d, int32_t floor, const std::vector<std::string>& want) {
  const std::vector<std::string> got = gridRows(d, floor);
  EXPECT_EQ(joinRows(got), joinRows(want)) << "floor " << floor;
}
