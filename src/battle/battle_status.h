#pragma once
// The hero's name and his HP and SP gauges under the battle window.
#include "gfx/picture.h"

// Draws from the live hero. The gauges hold their values in place, so drawing the status
// also brings the hero's HP and SP into 0..their maximum.
void drawBattleStatus(TPicture& picture);
