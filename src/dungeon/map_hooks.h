#pragma once
// The floor map's part in the window's input modes: the room at a cell and the map redraw of a
// cancelled pick, and the hover pictures of the removal menu (mode 9) and the map picks (modes
// 20 to 23). The construction screens install them before their first map pick.
void installFloorMapHooks();
