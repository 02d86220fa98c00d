#pragma once
// The raid's steps: the introduction, the choice of the next room, the move, the room's trap,
// monster and treasure, a defeated monster, a fallen or tired visitor, the three endings and
// the clean-up. Each runs the step in p.step and sets the next one.
#include "raid/raid_state.h"
#include "raid/raid_view.h"

// False when the program stopped during the step.
bool raidStep(TRaidProgress& p, TRaidView& view);
