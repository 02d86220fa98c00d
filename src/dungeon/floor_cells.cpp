/*
 * Works out each map cell's screen rectangle, then hands them to the hit table, so fillCellBounds
 * must run before enterCellRects.
 */
#include "dungeon/floor_cells.h"

#include "gfx/layout.h"
#include "input/hit_rect.h"

std::array<TRect, 400> cell_bounds{};

void fillCellBounds() {
  for (int32_t cell = 0; cell < kFloorCells; ++cell)
    cell_bounds[static_cast<size_t>(cell)] = floorCellRect(cell);
}

void enterCellRects() {
  EnterRect(cell_rects.data(), kFloorCells - 1, cell_bounds.data(), kFloorCells - 1);
}
