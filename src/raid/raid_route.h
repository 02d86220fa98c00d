#pragma once
// Where a party goes next: its will to go on by its temper, the doors and stairs of the room it
// stands in, and the record of rooms it keeps, which also tells when it has gone in circles
// or is lost.
#include <cstdint>

#include "raid/raid_state.h"

// The party's will to go on by its temper 0..5, from the state of the visitor in its last
// occupied members slot and the treasures it carries; true when it gives up exploring. A
// temper outside 0..5 never gives up.
bool partyGivesUp(const TRaidState& s);

// Ordered pairs of different history entries that are used and equal.
int32_t historyRepeats(const TRaidState& s);

// Cuts the stretch of history between two visits of the same room.
void dropLoops(TRaidState& s);

// The room code of the next room from room `slot` of `floor`, appended to history (a retreat
// instead drops the last entry), or kLostCode when the party is lost.
int32_t nextRoom(TRaidState& s, int32_t slot, int32_t floor);

// The slot of floor `to` whose stairs lead to `from`; -1 when there is none.
int32_t stairsArrival(int32_t to, int32_t from);
