#pragma once
// What a turn's result does to the two sides, and what the end of a battle does to the hero.
#include <cstdint>

#include "state/combat_stats.h"
#include "state/state_records.h"
#include "state/table_records.h"

enum class TBattleEnd { None, MonsterDefeated, HeroDefeated, Escaped };

// After the hero's turn: a blow costs him 1 SP and hurts the monster; a guard gives back 1 SP
// but never more than he had when the battle began (sp_start); an escape costs 1 SP.
TBattleEnd applyHeroTurn(TCombatStats& hero, TMonsterData& monster, int32_t result,
                         int32_t sp_start);
// After the monster's turn: a blow costs it 1 SP and hurts the hero; a guard gives it back 1
// SP up to its maximum; its escape is free.
TBattleEnd applyMonsterTurn(TCombatStats& hero, TMonsterData& monster, int32_t result);

// A won battle: the experience goes to the hero (levels come at the end of the day). Gives the
// experience gained.
int32_t applyVictory(THeroStatus& hero, const TMonsterData& monster);
// A lost battle: HP back to the full, SP at 0, half the money gone (toward zero).
void applyDefeat(THeroStatus& hero);
