#pragma once
// What the careful keeper reads off the first floor: where a small room still fits, the cell
// labels the map picks use, and whether the rooms are trapped.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game_view.h"

// The map pick's label of a cell ("c<column> r<row>") and of a room's centre.
std::string cellLabel(int64_t column, int64_t row);
std::string centreCell(const TRoomView& room);

// A top left cell of floor 0 where a small room and the rock around it fit, nearest to `last`.
std::optional<std::array<int64_t, 2>> freeSmallRoomSpot(const TGameView& view,
                                                        const TRoomView& last);
// The same for a room of `width` x `height` cells (walls included) on floor `floor`.
std::optional<std::array<int64_t, 2>> freeRoomSpot(const TGameView& view, size_t floor,
                                                   int64_t width, int64_t height,
                                                   const TRoomView& last);

// A room's trap with more than a use or two left: the next party spends a nearly used one.
bool armed(const TRoomView& room);

// Every room of floor 0 before the last is armed.
bool roomsBeforeTheLastArmed(const TGameView& view);
// Every room of floor 0 before the last is armed, and half of them or more hold a monster with a
// third of its HP or more: traps alone let a party through to the last room often enough.
bool roomsBeforeTheLastGuarded(const TGameView& view);
