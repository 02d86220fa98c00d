#pragma once
// A party's whole walk from one room to a linked room: the corridor route that findRoute wrote,
// with the legs inside the two rooms added.
#include <cstdint>
#include <span>

#include "dungeon/floor_model.h"

// The raid's walking path holds this many cells.
inline constexpr int32_t kWalkPathCells = 101;

// path holds the route from the door of room a to the door of room b (start first, (-1, -1)
// after it). Adds in front the cells from a's centre straight to its door, and after it the
// cells from b's centre away from its door, which walked one cell per step take the figure
// into b up to its centre. Cells that do not fit in path are dropped; a side the rooms are
// not linked through adds no leg.
void walkPath(std::span<TCell> path, int32_t floor, int32_t room_a, int32_t room_b);
void walkPathOf(const TDungeon& d, std::span<TCell> path, int32_t floor, int32_t room_a,
                int32_t room_b);
