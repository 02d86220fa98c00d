#pragma once
// A keeper's rough sense of a fight: the blows the hero needs against a monster and what they
// cost him, from the game's damage rule taken at its mean.
#include <cstdint>

struct TFighter {
  int64_t hp = 0, sp = 0, attack = 0, defence = 0;
};

// The mean damage of one plain blow of `attack` against `defence`.
double meanDamage(int64_t attack, int64_t defence);

// Whether the hero, starting the battle with `hero` (SP after the excursion's cost), should beat
// `monster` with strong attacks before his SP or HP run out, with a margin.
bool heroShouldWin(const TFighter& hero, const TFighter& monster);
