#pragma once
// The grid of every floor, laid out from the room records: walls and insides, then every
// corridor dug between linked rooms by the fixed digging walk.
#include <cstdint>

#include "state/state_records.h"

// Rebuilds the grids of all three floors of the live dungeon from its rooms.
void rebuildGrid();
// Digs the corridors of the current floor of the live dungeon (rebuildGrid's last step).
void digCorridors();

// The same on any dungeon record: the tools and tests rebuild a copy.
void rebuildGridOf(TDungeon& d);
void digCorridorsOf(TDungeon& d, int32_t floor);

// A corridor walk that takes more moves than this is given up: no layout the construction
// rules allow needs a tenth of it, and a walk that circles must end.
inline constexpr int32_t kMaxCorridorMoves = 2000;
