#include "dungeon/corridor_digging.h"

#include <array>

#include "dungeon/floor_model.h"
#include "state/game_state.h"

namespace {

enum class TMove { kNone, kNorth, kSouth, kWest, kEast };

// One corridor's walk on one floor's grid. Cells off the grid count as solid, so the walk
// never leaves the grid by its ordinary steps; a detour that would leave it ends the walk.
class TCorridorWalk {
 public:
  TCorridorWalk(std::array<uint8_t, kGridCells>& grid, TCell target, TCell outside)
      : grid_(grid), t_(target), tp_(outside) {}

  void run(TCell start) {
    p_ = start;
    last_ = TMove::kNone;
    moves_ = 0;
    while (true) {
      dig();
      if (p_ == t_) return;
      if (!step()) return;  // stuck, off the edge or out of moves: the corridor stays as dug
    }
  }

 private:
  bool open(int32_t dx, int32_t dy) const {
    const int32_t x = p_.column + dx, y = p_.row + dy;
    return onGrid(x, y) && grid_[static_cast<size_t>(cellIndex(x, y))] >= 128;
  }
  bool solid(int32_t dx, int32_t dy) const { return !open(dx, dy); }
  void dig() { grid_[static_cast<size_t>(cellIndex(p_.column, p_.row))] = kCellCorridor; }

  // Moves one cell and digs it; false when the cell is off the grid or the moves are used up.
  bool moveDig(int32_t dx, int32_t dy) {
    if (!onGrid(p_.column + dx, p_.row + dy) || ++moves_ > kMaxCorridorMoves) return false;
    p_.column += dx;
    p_.row += dy;
    dig();
    return true;
  }

  // One pass of the walk after the current cell is dug. False when the walk must end.
  bool step() {
    const int32_t x = p_.column, y = p_.row;
    const bool n = open(0, -1), s = open(0, 1), w = open(-1, 0), e = open(1, 0);
    auto go = [&](int32_t dx, int32_t dy, TMove m) {
      if (++moves_ > kMaxCorridorMoves) return false;
      p_.column += dx;
      p_.row += dy;
      last_ = m;
      return true;
    };
    if ((tp_.row < y && n && last_ != TMove::kSouth) || (n && !s && !e && !w))
      return go(0, -1, TMove::kNorth);
    if ((tp_.row > y && s && last_ != TMove::kNorth) || (s && !n && !e && !w))
      return go(0, 1, TMove::kSouth);
    if ((tp_.column < x && w && last_ != TMove::kEast) || (w && !n && !s && !e))
      return go(-1, 0, TMove::kWest);
    if ((tp_.column > x && e && last_ != TMove::kWest) || (e && !n && !s && !w))
      return go(1, 0, TMove::kEast);
    if ((x == t_.column && (y == t_.row - 1 || y == t_.row + 1)) ||
        (y == t_.row && (x == t_.column - 1 || x == t_.column + 1))) {
      if (++moves_ > kMaxCorridorMoves) return false;
      p_ = t_;
      return true;
    }
    return detours();
  }

  // The blocked walk's way round: first sideways to the east until it can turn towards the
  // target's row, then down to the south until it can turn towards its column.
  bool detours() {
    const TCell before = p_;
    const TMove before_last = last_;
    {
      const int32_t x = p_.column, y = p_.row;
      const bool eastward =
          (tp_.column == x && ((y > t_.row && solid(0, -1) && last_ != TMove::kSouth) ||
                               (y < t_.row && solid(0, 1) && last_ != TMove::kNorth))) ||
          (y > t_.row && open(0, -1) && solid(0, -2)) || (y < t_.row && open(0, 1) && solid(0, 2));
      if (eastward) {
        while (true) {
          if (!moveDig(1, 0)) return false;
          if (y > t_.row && open(0, -1) && open(0, -2)) {
            if (!moveDig(0, -1)) return false;
            last_ = TMove::kNorth;
            break;
          }
          if (y <= t_.row && open(0, 1) && open(0, 2)) {
            if (!moveDig(0, 1)) return false;
            last_ = TMove::kSouth;
            break;
          }
        }
      }
    }
    {
      const int32_t x = p_.column, y = p_.row;
      const bool southward =
          (tp_.row == y && ((x > t_.column && solid(-1, 0) && last_ != TMove::kEast) ||
                            (x < t_.column && solid(1, 0) && last_ != TMove::kWest))) ||
          (x > t_.column && open(-1, 0) && solid(-2, 0)) ||
          (x < t_.column && open(1, 0) && solid(2, 0));
      if (southward) {
        while (true) {
          if (!moveDig(0, 1)) return false;
          if (x > t_.column && open(-1, 0) && open(-2, 0)) {
            if (!moveDig(-1, 0)) return false;
            last_ = TMove::kWest;
            break;
          }
          if (x <= t_.column && open(1, 0) && open(2, 0)) {
            if (!moveDig(1, 0)) return false;
            last_ = TMove::kEast;
            break;
          }
        }
      }
    }
    // Nothing moved: every later pass would be this one again.
    return !(p_ == before && last_ == before_last);
  }

  std::array<uint8_t, kGridCells>& grid_;
  TCell t_;   // the target door
  TCell tp_;  // the cell just outside it
  TCell p_;
  TMove last_ = TMove::kNone;
  int32_t moves_ = 0;
};

void layOutRooms(TDungeon& d) {
  for (auto& g : d.grid) g.fill(kCellRock);
  for (int32_t f = 0; f < kFloors; ++f)
    for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
      const TRoom& room = roomOf(d, f, s);
      if (!roomOnGrid(room)) continue;
      for (int32_t x = room.left; x <= room.right; ++x)
        for (int32_t y = room.top; y <= room.bottom; ++y) {
          const bool border =
              x == room.left || x == room.right || y == room.top || y == room.bottom;
          d.cell(f, x, y) = border ? kCellWall : static_cast<uint8_t>(s);
        }
    }
}

}  // namespace

void digCorridorsOf(TDungeon& d, int32_t floor) {
  if (floor < 0 || floor >= kFloors) return;
  auto& grid = d.grid[static_cast<size_t>(floor)];
  std::array<std::array<bool, kSides>, kRoomsPerFloor> dug{};
  for (int32_t j = 0; j < kRoomsPerFloor; ++j) {
    const TRoom& from = roomOf(d, floor, j);
    for (int32_t i = 0; i < kSides; ++i) {
      const int32_t m = from.links[static_cast<size_t>(i)];
      if (m < 0 || m >= kRoomsPerFloor || dug[static_cast<size_t>(j)][static_cast<size_t>(i)])
        continue;
      const TRoom& to = roomOf(d, floor, m);
      int32_t target_side = -1;
      for (int32_t k = 0; k < kSides; ++k)
        if (to.links[static_cast<size_t>(k)] == j) {
          dug[static_cast<size_t>(j)][static_cast<size_t>(i)] = true;
          dug[static_cast<size_t>(m)][static_cast<size_t>(k)] = true;
          target_side = k;
        }
      // A link that the other room does not return, or a room off the grid, has no corridor.
      if (target_side == -1 || !roomOnGrid(from) || !roomOnGrid(to)) continue;
      const TCell t = doorPoint(to, target_side);
      const TCell out = outwardStep(target_side);
      TCorridorWalk(grid, t, {t.column + out.column, t.row + out.row}).run(doorPoint(from, i));
    }
  }
}

void rebuildGridOf(TDungeon& d) {
  layOutRooms(d);
  for (int32_t f = 0; f < kFloors; ++f) digCorridorsOf(d, f);
}

void digCorridors() { digCorridorsOf(dungeon, currentFloor()); }

void rebuildGrid() { rebuildGridOf(dungeon); }
