#pragma once
// The screen rectangles of the floor map's 400 cells (cell = column x 20 + row), filled at
// start-up from the grid formula of the screen layout.
#include <array>

#include "gfx/picture.h"

extern std::array<TRect, 400> cell_bounds;

// Fills cell_bounds from the grid formula.
void fillCellBounds();

// The map picks' hit table: cell_rects entered from cell_bounds, every cell enabled.
void enterCellRects();
