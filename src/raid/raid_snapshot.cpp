/*
 * Copies the raid's share of the global game state out and back by value; a new snapshot member
 * needs a line in both functions.
 */
#include "raid/raid_snapshot.h"

#include "state/day_vars.h"
#include "state/game_state.h"

TRaidSnapshot takeRaidSnapshot() {
  // Filled by position: swapping two of the day totals would still compile.
  return {hero,          stock,     dungeon,          hut,
          visitor_table, day_sales, day_anger_change, day_reputation_change};
}

void restoreRaidSnapshot(const TRaidSnapshot& s) {
  hero = s.hero;
  stock = s.stock;
  dungeon = s.dungeon;
  hut = s.hut;
  visitor_table = s.visitors;
  day_sales = s.day_sales;
  day_anger_change = s.day_anger_change;
  day_reputation_change = s.day_reputation_change;
}
