/*
 * Applies the result of one turn to HP and SP and tells the caller whether the battle is over,
 * where zero or more is damage and a negative value is a code.
 */
#include "battle/battle_bookkeeping.h"

#include <algorithm>

#include "battle/battle_rules.h"

namespace {
void spendOne(int32_t& sp) { sp = std::max(sp - 1, 0); }
}  // namespace

TBattleEnd applyHeroTurn(TCombatStats& hero, TMonsterData& monster, int32_t result,
                         int32_t sp_start) {
  if (result >= 0) {
    spendOne(hero.sp);
    monster.hp -= result;
    return monster.hp <= 0 ? TBattleEnd::MonsterDefeated : TBattleEnd::None;
  }
  if (result == kTurnGuarded) {
    // With sp_start 5, a guard at 4 SP gives 5 and a guard at 5 gives nothing.
    if (hero.sp < sp_start) ++hero.sp;
  } else if (result == kTurnEscaped) {
    spendOne(hero.sp);
    return TBattleEnd::Escaped;
  }
  // A failed escape also ends here: it costs no SP and the battle goes on.
  return TBattleEnd::None;
}

TBattleEnd applyMonsterTurn(TCombatStats& hero, TMonsterData& monster, int32_t result) {
  if (result >= 0) {
    spendOne(monster.sp);
    hero.hp -= result;
    return hero.hp <= 0 ? TBattleEnd::HeroDefeated : TBattleEnd::None;
  }
  if (result == kTurnGuarded) {
    if (monster.sp < monster.sp_max) ++monster.sp;
  } else if (result == kTurnEscaped) {
    return TBattleEnd::Escaped;
  }
  return TBattleEnd::None;
}

int32_t applyVictory(THeroStatus& hero, const TMonsterData& monster) {
  const int32_t gained = battleExp(hero.level, monster.exp);
  hero.exp += gained;
  return gained;
}

void applyDefeat(THeroStatus& hero) {
  // The full HP includes the bonus, not just hp_max.
  hero.hp = hero.hp_max + hero.hp_bonus;
  hero.sp = 0;
  hero.money /= 2;
}
