#pragma once
// Panels of room kinds: what the mentor can teach (knowledge) and what can be built, each with
// the room's shape drawn at two pixels a cell.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/text_block.h"

// A 200 x 200 black square with the room (2w x 2h pixels, centred) in white, copied to (x, y).
void drawRoomShape(int32_t width, int32_t height, int32_t x, TPicture& picture, int32_t y);

// Room kind of the n-th (1-based) kind in table order that the mentor can still teach
// (room_builds -1), or that can be built (room_builds > 0); -1 when fewer kinds qualify.
int32_t unlearnedKindAt(int32_t n);
int32_t buildableKindAt(int32_t n);

// The texts of the two panels for room kind i (CP932).
std::string knowledgeText(int32_t kind);
std::string roomKindText(int32_t kind);
// Their texts as the panels draw them: the lines in the panel, the description below.
std::vector<TTextBlock> knowledgePanelBlocks(int32_t kind);
std::vector<TTextBlock> roomKindPanelBlocks(int32_t kind);

// The mentor's knowledge panel of entry row (input mode 6).
void drawKnowledgePanel(TPicture& back, const TPicture& base, int32_t row);
// The construction screen's room-kind panel of entry row (input mode 8).
void drawRoomKindPanel(TPicture& back, int32_t row);
