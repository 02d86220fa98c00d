#pragma once
// The floor map's part in the window's input modes: the room at a cell and the map redraw of a
// cancelled pick, and the hover pictures of the room picks (modes 21 to 23). The room position
// pick and the removal menu hand their own hover pictures to their waits: those show the kind
// being placed and the room being edited.
void installFloorMapHooks();
