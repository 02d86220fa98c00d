/*
 * Works on the views of the dungeon alone and changes nothing: it searches the grid for solid rock
 * to build in, and judges the rooms between the first and the last by their traps and monsters.
 * The guard check builds on the trap check.
 */
#include "dungeon_plan.h"

#include <cstdlib>

namespace {
constexpr int64_t kSmallSide = 5;
constexpr int64_t kGridSide = 20;
constexpr int64_t kRock = 255;
constexpr int64_t kTrapUsesSpent = 2;
}  // namespace

std::string cellLabel(int64_t column, int64_t row) {
  return "c" + std::to_string(column) + " r" + std::to_string(row);
}

std::string centreCell(const TRoomView& room) {
  // Halves round down: a room 5 wide at column 1 has its centre at column 3.
  return cellLabel(room.left + room.width / 2, room.top + room.height / 2);
}

std::optional<std::array<int64_t, 2>> freeSmallRoomSpot(const TGameView& view,
                                                        const TRoomView& last) {
  return freeRoomSpot(view, 0, kSmallSide, kSmallSide, last);
}

std::optional<std::array<int64_t, 2>> freeRoomSpot(const TGameView& view, size_t floor,
                                                   int64_t width, int64_t height,
                                                   const TRoomView& last) {
  // Cells are numbered column x 20 + row, as the game numbers them.
  const TJsonValue& grid = view.json()["dungeon"]["grid"].at(floor);
  const auto rock = [&](int64_t x, int64_t y) {
    return grid.at(static_cast<size_t>(x * kGridSide + y)).number() == kRock;
  };
  std::optional<std::array<int64_t, 2>> best;
  int64_t best_distance = INT64_MAX;
  // The bounds leave space for the ring of rock: with width 5, x runs from 1 to 14, so the cells
  // tested span columns 0 to 19 and stay on the grid.
  for (int64_t x = 1; x + width <= kGridSide - 1; ++x)
    for (int64_t y = 1; y + height <= kGridSide - 1; ++y) {
      bool fits = true;
      for (int64_t cx = x - 1; cx <= x + width && fits; ++cx)
        for (int64_t cy = y - 1; cy <= y + height && fits; ++cy) fits = rock(cx, cy);
      if (!fits) continue;
      const int64_t d = std::abs(x - last.left) + std::abs(y - last.top);
      // On a tie the earlier spot stays, the one with the lower column, then the lower row.
      if (d < best_distance) {
        best = std::array<int64_t, 2>{x, y};
        best_distance = d;
      }
    }
  return best;
}

bool armed(const TRoomView& room) { return room.trap && room.trap_uses > kTrapUsesSpent; }

bool roomsBeforeTheLastArmed(const TGameView& view) {
  const std::vector<TRoomView> rooms = view.rooms(0);
  // Written as i + 1 < size so that an empty list does not wrap around; with two rooms or fewer
  // the answer is true.
  for (size_t i = 1; i + 1 < rooms.size(); ++i)
    if (!armed(rooms[i])) return false;
  return true;
}

bool roomsBeforeTheLastGuarded(const TGameView& view) {
  if (!roomsBeforeTheLastArmed(view)) return false;
  const std::vector<TMonsterView> roster = view.roster();
  const std::vector<TRoomView> rooms = view.rooms(0);
  size_t before = 0, guarded = 0;
  for (size_t i = 1; i + 1 < rooms.size(); ++i) {
    ++before;
    const int64_t slot = rooms[i].monster_slot;
    if (slot < 0 || static_cast<size_t>(slot) >= roster.size()) continue;
    const TMonsterView& m = roster[static_cast<size_t>(slot)];
    if (m.hp * 3 >= m.hp_max) ++guarded;
  }
  // One guarded room of three fails (2 < 3), one of two passes, and no rooms between pass as 0 >=
  // 0.
  return guarded * 2 >= before;
}
