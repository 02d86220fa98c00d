#pragma once
// The check before the dungeon opens: every room but the entrance needs a corridor or stairs.
// The entrance alone is a dungeon too: its visitors come in, find nothing and go back out, so
// a keeper who cannot pay for a corridor can always remove the lonely rooms and open.
#include <cstdint>
#include <string>
#include <vector>

#include "state/state_records.h"

// What a corridor between two rooms costs; the refusal names it as the way out.
inline constexpr int32_t kCorridorPrice = 30;

// Empty when every room of every floor but the entrance has a corridor or stairs; else the
// message naming the highest floor that has a room with neither and saying what to do (CP932).
std::string checkCorridors();
std::string checkCorridorsOf(const TDungeon& d);

// Every room but the entrance with neither a corridor nor stairs, floor by floor (for the
// tools).
struct TLonelyRoom {
  int32_t floor = 0;
  int32_t slot = 0;
};
std::vector<TLonelyRoom> roomsWithoutWay(const TDungeon& d);
