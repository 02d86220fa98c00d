#pragma once
// The enhanced look's view of the fight's progress: the monster's name and HP gauge above the
// battle window, and the damage the monster deals beside the hero's gauges.
#include <cstdint>

#include "gfx/picture.h"
#include "state/table_records.h"

// Draws the box from the monster as it stands now; its HP is only read.
void drawEnemyStatus(TPicture& picture, const TMonsterData& monster);

// The hero's loss of one turn in red, over the hero's status.
void drawHeroLoss(TPicture& picture, int32_t damage);
