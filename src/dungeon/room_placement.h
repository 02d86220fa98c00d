#pragma once
// Placing a new room: where a room of a kind fits, its preview on the map, and the room itself.
#include <cstdint>

#include "gfx/picture.h"

// The first empty slot of the current floor, -1 when all seven hold rooms.
int32_t firstEmptySlot();

// May a room of the kind have its top-left corner at the cell of the current floor? It must
// keep off the grid's outer ring and have nothing but rock around every one of its cells.
// Kinds outside 0..9, or whose size is not 3..18 cells, fit nowhere.
bool roomFits(int32_t kind, int32_t cell);

// Why a room of the kind does not fit at the cell, by the same rule.
enum class TRoomMisfit { Fits, NoKind, OffTheEdge, TooClose };
TRoomMisfit roomMisfit(int32_t kind, int32_t cell);

// Puts a room of the kind with its top-left at the cell into the first empty slot of the
// current floor: no links, no contents. The caller rebuilds the grid. Gives the slot, or -1
// (and changes nothing) when no slot is free or the room does not fit there.
int32_t placeRoom(int32_t room_kind, int32_t cell);

// The hover of the room position pick: restores the map area of back from base and, when a room
// of the kind fits at the cell (-1 = none), inverts its rectangle; sets cell_ok. The enhanced
// look shows the grid and the room's whole place, green where it fits, red with the reason in
// panel D where it does not.
void previewRoom(TPicture& back, const TPicture& base, int32_t cell, int32_t room_kind);
