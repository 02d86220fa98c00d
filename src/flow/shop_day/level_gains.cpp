#include "flow/shop_day/level_gains.h"

#include <array>

#include "flow/money.h"

namespace {

// From this new level on, up to the next row's, the packed gains.
struct TLevelRow {
  int32_t from;
  int32_t gains;
};
// Every 17 or so levels a stretch that also raises SP; level 98 is the great step. Levels 99
// and 100 go on with the common step.
constexpr std::array<TLevelRow, 11> kHeroLevels{{
    {0, 31221},
    {11, 50444},
    {28, 51444},
    {33, 50444},
    {45, 51444},
    {50, 50444},
    {71, 51444},
    {76, 50444},
    {94, 51444},
    {98, 51999},
    {99, 50444},
}};

int32_t plus(int32_t v, int32_t gain) { return clampToInt32(int64_t{v} + gain); }

// Lowers v by loss but never below 1 (a value already below 1 stays as it is).
int32_t minus(int32_t v, int32_t loss) {
  if (v <= 1) return v;
  return v - loss < 1 ? 1 : v - loss;
}

}  // namespace

TLevelGains heroLevelGains(int32_t new_level) {
  int32_t g = kHeroLevels[0].gains;
  for (const TLevelRow& row : kHeroLevels)
    if (new_level >= row.from) g = row.gains;
  return {g / 10000, g / 1000 % 10, g / 100 % 10, g / 10 % 10, g % 10};
}

std::optional<TLevelGains> raiseHeroLevel(THeroStatus& h) {
  if (h.exp < kLevelExp) return std::nullopt;
  h.exp = 0;
  if (h.level >= kHeroTopLevel) return std::nullopt;
  ++h.level;
  const TLevelGains g = heroLevelGains(h.level);
  h.hp_max = plus(h.hp_max, g.hp);
  h.hp = plus(h.hp, g.hp);
  h.sp_max = plus(h.sp_max, g.sp);
  h.sp = plus(h.sp, g.sp);
  h.attack = plus(h.attack, g.attack);
  h.defence = plus(h.defence, g.defence);
  h.speed = plus(h.speed, g.speed);
  return g;
}

bool raiseMonsterLevel(TMonsterData& m) {
  if (m.exp < kLevelExp) return false;
  m.exp = 0;
  // A level above the top (from an edited save) is held like the top itself.
  if (m.level >= kMonsterTopLevel) {
    m.exp = kLevelExp;
    return false;
  }
  ++m.level;
  return true;
}

void trainMonster(TMonsterData& m, int32_t answer) {
  switch (answer) {
    case 0:
      m.hp_max = plus(m.hp_max, 15);
      m.hp = plus(m.hp, 15);
      m.speed = minus(m.speed, 1);
      break;
    case 1:
      m.sp_max = plus(m.sp_max, 3);
      m.sp = plus(m.sp, 3);
      m.attack = minus(m.attack, 1);
      break;
    case 2:
      m.attack = plus(m.attack, 5);
      m.defence = minus(m.defence, 1);
      break;
    case 3:
      m.defence = plus(m.defence, 10);
      m.hp = minus(m.hp, 2);
      m.hp_max = minus(m.hp_max, 2);
      break;
    case 4:
      m.speed = plus(m.speed, 10);
      m.sp = minus(m.sp, 1);
      m.sp_max = minus(m.sp_max, 1);
      break;
    default:
      break;
  }
}
