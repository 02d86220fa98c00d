// What the trader pays for a monster and for a treasure.
#include "state/sale_prices.h"

#include <gtest/gtest.h>

namespace {

TEST(SalePrices, MonstersAndTreasures) {
  struct TCase {
    uint8_t picture;
    int32_t level, size, friendship;
    // The price has no floor at zero: with level and size 0, a friendship of -3 gives -1.
    int64_t want;
  } cases[] = {{3, 10, 2, 51, 275}, {3, 5, 2, 101, 200}, {0, 1, 1, 1, 30}, {0, 0, 0, -3, -1}};
  for (const TCase& c : cases) {
    TMonsterData m;
    m.picture = c.picture;
    m.level = c.level;
    m.size = c.size;
    m.friendship = c.friendship;
    EXPECT_EQ(monsterSalePrice(m), c.want);
  }
  // A treasure sells for a tenth of the value passed, rounded down, so 9 brings nothing.
  EXPECT_EQ(treasureSalePrice(95), 9);
  EXPECT_EQ(treasureSalePrice(1205), 120);
  EXPECT_EQ(treasureSalePrice(9), 0);
}

}  // namespace
