#include "battle_odds.h"

#include <algorithm>
#include <cmath>

double meanDamage(int64_t attack, int64_t defence) {
  const double a = static_cast<double>(attack);
  const double lead = std::clamp(std::round(a - 1.5 * static_cast<double>(defence)), 0.0, 70.0);
  return 0.2 * a + a * lead * 0.01 + std::max(0.0, std::round(0.1 * a) - 1.0) / 2.0;
}

bool heroShouldWin(const TFighter& hero, const TFighter& monster) {
  // A strong attack lands for about 1.4 plain blows over the monster's mix of answers, and the
  // monster's answers to it hit for about 1.5 of its plain blows.
  const double dealt = std::max(1.0, 1.4 * meanDamage(hero.attack, monster.defence));
  const double taken = 1.5 * meanDamage(monster.attack, hero.defence);
  const double blows = std::ceil(static_cast<double>(monster.hp) / dealt);
  return static_cast<double>(hero.sp) >= blows &&
         static_cast<double>(hero.hp) > 1.3 * blows * taken + 1.0;
}
