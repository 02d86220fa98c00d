#pragma once
// The night's rest at the end of a day: monsters waiting in the hut heal, every monster grows
// fonder of the hero, and the hero regains HP and SP.
#include "state/state_records.h"

// A waiting monster at 0 HP wakes with 1 HP and a third of its friendship; any other waiting
// monster heals a third of its maximum and gets all its SP back. Then every monster of the
// roster, placed or not, gains 10 friendship, at most 1000.
void recoverMonsters(TMonsterHut& h);

// A third of the maximum HP and half the maximum SP (bonuses included), at most the maximum.
void recoverHero(THeroStatus& h);
