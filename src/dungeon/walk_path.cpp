#include "dungeon/walk_path.h"

#include <algorithm>

#include "state/game_state.h"

namespace {

// The cells of a leg run from the centre along the side's axis: half the room's height for
// north and south, half its width for west and east.
int32_t legLength(const TRoom& room, int32_t side) {
  return side == kNorth || side == kSouth ? (room.bottom - room.top) / 2
                                          : (room.right - room.left) / 2;
}

TCell along(TCell c, int32_t side, int32_t v) {
  const TCell out = outwardStep(side);
  return {c.column + out.column * v, c.row + out.row * v};
}

}  // namespace

void walkPathOf(const TDungeon& d, std::span<TCell> path, int32_t floor, int32_t room_a,
                int32_t room_b) {
  const int32_t size = static_cast<int32_t>(path.size());
  const TDoor from = doorTo(d, floor, room_a, room_b);
  if (from.side != -1) {
    const TRoom& a = roomOf(d, floor, room_a);
    const int32_t len = legLength(a, from.side);
    for (int32_t j = size - 1 - len; j >= 0; --j)
      path[static_cast<size_t>(j + len)] = path[static_cast<size_t>(j)];
    const TCell c = centreCell(a);
    for (int32_t v = 0; v <= len && v < size; ++v)
      path[static_cast<size_t>(v)] = along(c, from.side, v);
  }
  const TDoor to = doorTo(d, floor, room_b, room_a);
  if (to.side != -1) {
    const TRoom& b = roomOf(d, floor, room_b);
    const int32_t n =
        static_cast<int32_t>(std::find(path.begin(), path.end(), kNoCell) - path.begin());
    const TCell c = centreCell(b);
    // Leading away from the door: the figure walks one cell per step towards the centre.
    for (int32_t v = 0; v < legLength(b, to.side) && n + v < size; ++v)
      path[static_cast<size_t>(n + v)] = along(c, to.side, -v);
  }
}

void walkPath(std::span<TCell> path, int32_t floor, int32_t room_a, int32_t room_b) {
  walkPathOf(dungeon, path, floor, room_a, room_b);
}
