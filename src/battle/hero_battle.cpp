#include "battle/hero_battle.h"

// Until the battle screen is built, every battle ends at once with the monster getting away.
THeroBattleResult heroBattle(bool, int32_t, const TMonsterData&) { return kBattleEscaped; }
