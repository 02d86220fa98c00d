#pragma once
// Whether a dungeon's stored grids are the ones its rooms give. A save carries both; the rooms
// are the truth, so a grid that disagrees (a damaged or edited file) is laid out again.
#include <cstdint>
#include <vector>

#include "state/state_records.h"

// The cells of the floor whose stored code differs from what the rooms give.
std::vector<int32_t> staleCells(const TDungeon& d, int32_t floor);

// Lays out every grid from the rooms when any cell disagrees; the number of cells that
// changed (0: the grids were right and stay untouched).
int32_t rebuildStaleGrids(TDungeon& d);
