#pragma once
// The floor map in the map area, the highlights of rooms on it, and the construction screens'
// money and floor box.
#include <cstdint>

#include "gfx/picture.h"

// Draws the grid of the floor (callers pass the current floor) with its stairs and, on floor
// 0, the entrance mark.
void drawFloorMap(TPicture& picture, int32_t floor);

// The screen rectangle of a room of the current floor, walls included; empty for no room.
TRect roomScreenRect(int32_t slot);

// The hover of the room picks: restores the map area of back from base and inverts the room
// whose inside holds the cell; sets cell_ok while there is one. Cell -1 changes nothing.
void highlightRoom(TPicture& back, const TPicture& base, int32_t cell);

// The hover of a room's removal menu: restores the map area and inverts the room reached
// through side 0..3 of the room (a slot of the current floor), or for entry 4 every room
// linked to it.
void highlightLinks(TPicture& back, const TPicture& base, int32_t entry, int32_t room);

// "所持金：" money "円" and "増築階数：" floor "階" in the header box.
void drawBuildHeader(TPicture& picture);
