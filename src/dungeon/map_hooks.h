#pragma once
// The floor map's part in the window's input modes: the room at a cell and the map redraw of a
// cancelled pick, installed once; and the hover pictures of the room picks, which each pick
// hands to its own wait.
#include "input/mode_hooks.h"

void installFloorMapHooks();

// The room under the pointer framed (the corridor and removal picks).
TModePanel roomHighlightPanel();
// The room framed and its contents beside the map (the placement pick).
TModePanel roomContentsPanel();
