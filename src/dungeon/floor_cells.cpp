#include "dungeon/floor_cells.h"

#include "gfx/layout.h"

std::array<TRect, 400> cell_bounds{};

void fillCellBounds() {
  for (int32_t cell = 0; cell < kFloorCells; ++cell)
    cell_bounds[static_cast<size_t>(cell)] = floorCellRect(cell);
}
