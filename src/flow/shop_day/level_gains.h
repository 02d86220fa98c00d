#pragma once
// Levels gained at the end of a day: the hero's by his level table, a monster's by the way the
// player chooses to train it.
#include <cstdint>
#include <optional>

#include "state/state_records.h"
#include "state/table_records.h"

struct TLevelGains {
  int32_t hp = 0;
  int32_t sp = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t speed = 0;
  friend bool operator==(const TLevelGains&, const TLevelGains&) = default;
};

// The hero's gains on reaching new_level, read from the table's packed number (HP in the ten
// thousands, then one digit each for SP, attack, defence and speed).
TLevelGains heroLevelGains(int32_t new_level);

inline constexpr int32_t kHeroTopLevel = 100;
inline constexpr int32_t kMonsterTopLevel = 99;
inline constexpr int32_t kLevelExp = 100;

// With 100 experience or more below the top level: one level up, its gains applied and given
// back. The experience is cleared whenever it reached 100, at the top level too.
std::optional<TLevelGains> raiseHeroLevel(THeroStatus& h);

// Whether the monster rises a level tonight. With 100 experience or more its experience is
// cleared and, below level 99, its level goes up (true); at level 99 it keeps 100 experience.
bool raiseMonsterLevel(TMonsterData& m);

// The training the player chose (the scene's answer 0..4): one strength up, one down (a loss
// never takes a value below 1); any other answer changes nothing.
void trainMonster(TMonsterData& m, int32_t answer);
