#pragma once
// One raid: a visiting party walks the dungeon on the map while the player watches, meets what
// each room holds, and ends wiped out, returned or lost; its settlement goes into the day totals.
#include <cstdint>

#include "state/table_records.h"

enum TRaidRunResult : int32_t {
  kRaidStopped = -1,  // the program stopped during the raid
  kRaidEnded = 0,
};

// Works on a copy of the party record; draws on back_picture and base_picture.
TRaidRunResult raidRun(const TPartyData& party);
