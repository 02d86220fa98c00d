/*
 * Compares a dungeon's grids with ones laid out afresh in a copy, and lays out the real ones only
 * on a difference.
 */
#include "dungeon/grid_agreement.h"

#include "dungeon/corridor_digging.h"

std::vector<int32_t> staleCells(const TDungeon& d, int32_t floor) {
  TDungeon rebuilt = d;
  rebuildGridOf(rebuilt);
  std::vector<int32_t> cells;
  for (int32_t i = 0; i < kGridCells; ++i)
    if (rebuilt.grid[static_cast<size_t>(floor)][static_cast<size_t>(i)] !=
        d.grid[static_cast<size_t>(floor)][static_cast<size_t>(i)])
      cells.push_back(i);
  return cells;
}

int32_t rebuildStaleGrids(TDungeon& d) {
  int32_t changed = 0;
  for (int32_t f = 0; f < kFloors; ++f) changed += static_cast<int32_t>(staleCells(d, f).size());
  // Counting comes first for all floors, since one rebuild replaces every grid.
  if (changed > 0) rebuildGridOf(d);
  return changed;
}
