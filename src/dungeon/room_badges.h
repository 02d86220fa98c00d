#pragma once
// The enhanced look's marks of what a room holds, drawn on the map so that the player sees
// the dungeon's contents without opening each room: a trap, a box, a treasure and a monster.
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "state/state_records.h"

// Small coloured marks in the room's top wall, one for each kind of thing it holds.
void drawRoomBadges(TPicture& picture, int32_t floor);

// One line naming the room's contents (CP932), "空き部屋" for an empty room.
std::string roomSummary(const TRoom& room);
