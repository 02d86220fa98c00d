#pragma once
// What the trader pays for a monster of the roster and for a treasure from store.
#include <cstdint>

#include "state/table_records.h"

// picture x 10 + level x 20 + size x 10 + friendship / 2 (the halving truncated toward zero).
int64_t monsterSalePrice(const TMonsterData& m);
// A tenth of the treasure's price, truncated toward zero.
int32_t treasureSalePrice(int32_t price);
// Treasure index of the (s + 1)-th treasure held in store, counting indices upwards; -1 when
// fewer are held.
int32_t heldTreasureAt(int32_t s);
