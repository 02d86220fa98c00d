/*
 * Looks up monster records so that callers always get a valid reference: a kind outside the table
 * is reported on stderr and answered with an empty record.
 */
#include "flow/excursion/excursion_outcome.h"

#include <cstdio>

#include "state/data_tables.h"

const TMonsterData& tableMonster(int32_t kind) {
  if (kind >= 0 && static_cast<size_t>(kind) < monster_table.size())
    return monster_table[static_cast<size_t>(kind)];
  std::fprintf(stderr, "velmor: monster kind %d lies outside the monster table\n", kind);
  // Static because the reference outlives the call.
  static const TMonsterData none;
  return none;
}
