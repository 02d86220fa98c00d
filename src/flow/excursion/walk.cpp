/*
 * Rolls the numbers a walk is played with and books what came of it. The two halves meet in
 * scene_vars.num: rollWalk fills it, the walk's scene leaves its outcome there, and
 * applyWalkOutcome then changes hero accordingly, so they must run in that order around the scene.
 */
#include "flow/excursion/walk.h"

#include <algorithm>
#include <array>

#include "platform/random.h"
#include "scene/adv_vars.h"
#include "state/game_state.h"
#include "state/visitor_odds.h"

namespace {

int32_t held(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Draws 0..159 give 79 down to -80. Draw 79 would give 0 and takes the missing 80 instead, so no
// draw comes to zero percent.
int32_t walkPercent(int32_t draw) {
  const int32_t p = 79 - draw;
  return p == 0 ? 80 : p;
}

int32_t walkPoints(int32_t maximum, int32_t percent) {
  return held(roundHalfEven(static_cast<int64_t>(maximum) * percent, 100));
}

void rollWalk() {
  std::array<int32_t, 10>& n = scene_vars.num;
  n[0] = Random(3);
  n[1] = Random(2);
  advStoreText(scene_vars.strings[0], n[1] == 0 ? "HP" : "SP");
  n[2] = walkPoints(n[1] == 0 ? hero.hp_max : hero.sp_max, walkPercent(Random(160)));
  n[3] = 10 + Random(90);
  n[4] = hero.hp;
  n[5] = hero.sp;
  n[6] = 10 + Random(30);
  // Should the scene leave $num9 untouched, it stays 0, which applyWalkOutcome takes as rest.
  n[7] = n[8] = n[9] = 0;
}

void applyWalkOutcome() {
  const std::array<int32_t, 10>& n = scene_vars.num;
  const bool hp_walk = n[1] == 0;
  switch (n[9]) {
    case 0:
      // In an SP walk this cost goes first and the points follow: SP 5 with -20 points gives 4,
      // then -16, held at 1.
      hero.sp = held(int64_t{hero.sp} - 1);
      // The walk's caps leave out the equipment's bonus.
      if (hp_walk)
        hero.hp = held(std::clamp<int64_t>(int64_t{hero.hp} + n[2], 1, std::max(1, hero.hp_max)));
      else
        hero.sp = held(std::clamp<int64_t>(int64_t{hero.sp} + n[2], 1, std::max(1, hero.sp_max)));
      break;
    case 1:
      hero.sp = held(int64_t{hero.sp} - n[8]);
      hero.exp = held(int64_t{hero.exp} + n[7]);
      break;
    case 2:
      hero.sp = held(int64_t{hero.sp} - 1);
      if (hp_walk) {
        hero.money = held(std::clamp<int64_t>(int64_t{hero.money} + n[3], 0, 9999));
        hero.exp = held(int64_t{hero.exp} + n[6]);
      } else {
        hero.money = held(std::max<int64_t>(int64_t{hero.money} - n[3], 0));
      }
      break;
    default:
      break;
  }
}
