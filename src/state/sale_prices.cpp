/*
 * Prices use integer arithmetic on the figures passed in; the treasure lookup scans the live
 * stock.
 */
#include "state/sale_prices.h"

#include "state/game_state.h"

int64_t monsterSalePrice(const TMonsterData& m) {
  return static_cast<int64_t>(m.picture) * 10 + static_cast<int64_t>(m.level) * 20 +
         static_cast<int64_t>(m.size) * 10 + m.friendship / 2;
}

int32_t treasureSalePrice(int32_t price) { return price / 10; }

int32_t heldTreasureAt(int32_t s) {
  if (s < 0) return -1;
  int32_t seen = 0;
  for (size_t k = 0; k < kStoreKinds; ++k) {
    // With only items 2 and 5 held, s = 1 gives 5.
    if (stock.items[k] == 0) continue;
    if (seen == s) return static_cast<int32_t>(k);
    ++seen;
  }
  return -1;
}
