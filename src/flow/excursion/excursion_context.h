#pragma once
// What the excursions' states pass on: the destinations listed, the ruin or ground chosen, the
// monster kind met there, the room kinds the mentor offers; and the battle they call.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/hero_battle.h"

// How an excursion fights; the game calls heroBattle, tests give the outcome they need.
struct TExcursionServices {
  std::function<THeroBattleResult(bool at_ruin, int32_t place_picture, const TMonsterData& monster)>
      battle;
};

// The services of the running game.
TExcursionServices gameExcursionServices();

struct TExcursionContext {
  std::vector<int32_t> listed;  // table indices of the list shown (ruins, grounds, room kinds)
  int32_t ruin = -1;
  int32_t ground = -1;
  int32_t kind = -1;  // the monster kind met on the ground
  TExcursionServices services = gameExcursionServices();
};
