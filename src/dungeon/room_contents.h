#pragma once
// The screens of one room's contents: the contents screen beside its placement menu, and the
// "＜配置状況＞" panel of the room under the pointer while a room is picked for placing.
#include <cstdint>
#include <vector>

#include "dungeon/floor_model.h"
#include "gfx/picture.h"
#include "gfx/text_block.h"

// The texts of a room's contents screen and of its placement panel, as they are drawn (the
// content lint measures them).
std::vector<TTextBlock> roomContentsBlocks(const TRoom& room);
TTextBlock placementBlock(const TRoom& room);

// The contents screen of a room slot of the current floor: trap, box and treasure, monster and
// stairs, each with its picture and text.
// The enhanced look draws it beside the room (contentsPlaceBeside) and frames both.
void drawRoomContents(TPicture& picture, int32_t slot);
// Where the enhanced contents screen goes for a room's screen rectangle: the side of the map
// that the room leaves free, else the fixed place.
TRect contentsPlaceBeside(TRect room);

// The placement panel of a room slot of the current floor in the side column.
void drawPlacementPanel(TPicture& picture, const TPicture& base, int32_t slot);
