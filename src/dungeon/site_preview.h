#pragma once
// The enhanced look's help while a new room is placed: a faint grid over the map, and the
// room's whole place tinted green where it fits and red where it does not, with the reason.
#include <cstdint>
#include <string>

#include "dungeon/room_placement.h"
#include "gfx/picture.h"

// The reason in the player's words (CP932); empty when the room fits.
std::string misfitText(TRoomMisfit misfit);

// The lines between the cells of the map area.
void drawPlacementGrid(TPicture& picture);

// The place of a room of the kind at the cell, clipped to the grid, tinted by the misfit, and
// panel D saying whether it fits. A cell of -1 or an unknown kind draws nothing.
void drawSitePreview(TPicture& picture, int32_t kind, int32_t cell, TRoomMisfit misfit);
