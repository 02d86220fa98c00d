/*
 * Heals the hut's monsters and the hero overnight, with gains added in 64 bits and cut off at the
 * maximum.
 */
#include "flow/shop_day/recovery.h"

#include <algorithm>
#include <cstdint>

#include "flow/money.h"

namespace {

constexpr int32_t kFriendshipCap = 1000;

// v + gain, at most top (a value already above top comes down to it).
int32_t healed(int32_t v, int64_t gain, int64_t top) {
  return clampToInt32(std::min<int64_t>(int64_t{v} + gain, top));
}

}  // namespace

void recoverMonsters(TMonsterHut& h) {
  const size_t count = std::min<size_t>(h.count, h.monsters.size());
  for (size_t i = 0; i < count; ++i) {
    TMonsterData& m = h.monsters[i];
    if (h.placed[i] == 0) {
      if (m.hp == 0) {
        m.hp = 1;
        // The night's 10 points still follow below: 300 falls to 100 and ends at 110.
        m.friendship /= 3;
      } else {
        m.hp = healed(m.hp, m.hp_max / 3, m.hp_max);
      }
      m.sp = m.sp_max;
    }
    m.friendship = healed(m.friendship, 10, kFriendshipCap);
  }
}

void recoverHero(THeroStatus& h) {
  const int64_t hp_top = int64_t{h.hp_max} + h.hp_bonus;
  const int64_t sp_top = int64_t{h.sp_max} + h.sp_bonus;
  // With 100 HP and a bonus of 20 the top is 120, so up to 40 comes back.
  h.hp = healed(h.hp, hp_top / 3, hp_top);
  h.sp = healed(h.sp, sp_top / 2, sp_top);
}
