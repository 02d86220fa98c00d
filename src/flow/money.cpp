/*
 * Adds to the hero's money and holds 64-bit sums to what an int32 can store.
 */
#include "flow/money.h"

#include <algorithm>

#include "state/game_state.h"

int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void addMoney(int64_t amount) {
  hero.money = clampToInt32(static_cast<int64_t>(hero.money) + amount);
}
