#pragma once
// The check before the dungeon opens: every room needs a corridor or stairs.
#include <cstdint>
#include <string>
#include <vector>

#include "state/state_records.h"

// Empty when every room of every floor has a corridor or stairs; else the message naming the
// highest floor that has a room with neither (CP932).
std::string checkCorridors();
std::string checkCorridorsOf(const TDungeon& d);

// Every room with neither a corridor nor stairs, floor by floor (for the tools).
struct TLonelyRoom {
  int32_t floor = 0;
  int32_t slot = 0;
};
std::vector<TLonelyRoom> roomsWithoutWay(const TDungeon& d);
