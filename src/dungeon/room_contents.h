#pragma once
// The screens of one room's contents: the contents screen beside its placement menu, and the
// "＜配置状況＞" panel of the room under the pointer while a room is picked for placing.
#include <cstdint>

#include "gfx/picture.h"

// The contents screen of a room slot of the current floor: trap, box and treasure, monster and
// stairs, each with its picture and text.
void drawRoomContents(TPicture& picture, int32_t slot);

// The placement panel of a room slot of the current floor in the side column.
void drawPlacementPanel(TPicture& picture, const TPicture& base, int32_t slot);
