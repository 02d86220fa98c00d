#pragma once
// One battle of the hero against one monster, on the screen: the battle window over the day's
// status screen, the monster's fade-in, the exchanges, and the closing cross-fade.
#include <cstdint>

#include "state/table_records.h"

// What a battle came to.
enum THeroBattleResult : int32_t {
  kBattleStopped = -1,  // the program stopped during the battle
  kBattleWon = 0,       // the monster was defeated
  kBattleLost = 1,      // the hero was defeated
  kBattleEscaped = 2,   // one side got away
};

// at_ruin: the place picture is entry place_picture of "\data\pic_ip.dat" (a ruin), else of
// "\data\pic_mp.dat" (a capture ground). The battle works on a copy of the monster's record;
// it draws on back_picture and base_picture.
THeroBattleResult heroBattle(bool at_ruin, int32_t place_picture, const TMonsterData& monster);
