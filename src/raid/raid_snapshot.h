#pragma once
// Everything a raid writes into the game: the rooms, the roster, the store, the hero, the
// visitors and the day totals, kept at its start to be put back when it is cut off.
#include <array>
#include <cstdint>

#include "state/data_tables.h"
#include "state/state_records.h"

struct TRaidSnapshot {
  THeroStatus hero;
  TStock stock;
  TDungeon dungeon;
  TMonsterHut hut;
  std::array<TVisitorData, kVisitorCapacity> visitors;
  int32_t day_sales = 0, day_anger_change = 0, day_reputation_change = 0;
};

TRaidSnapshot takeRaidSnapshot();
void restoreRaidSnapshot(const TRaidSnapshot& s);
