#include "state/visitor_odds.h"

#include "state/game_state.h"
#include "state/unlocks.h"

int64_t roundHalfEven(int64_t numerator, int64_t denominator) {
  int64_t q = numerator / denominator;
  int64_t r = numerator % denominator;
  if (r < 0) {  // floor division, so the remainder is 0..denominator-1
    r += denominator;
    --q;
  }
  if (2 * r > denominator || (2 * r == denominator && (q & 1) != 0)) ++q;
  return q;
}

int32_t guestLevel() {
  const int32_t r = hero.reputation;
  switch (hero.stage) {
    case 4:
      return r > 20 ? 0 : -1;
    case 7:
      return r > 130 && placedAnywhere(kStoryTreasure) ? 1 : -1;
    case 8:
      return r > 130 ? 1 : -1;
    case 11:
      return r > 200 ? 2 : -1;
    case 14:
      return r > 350 && placedAnywhere(kLightStone) ? 3 : -1;
    default:
      return -1;
  }
}

// The shares are fractions of hundredths; working them out exactly keeps the halves that
// the formulas produce (76.5 at E = 50) rounding to even on every machine.
int32_t visitorOddsFor(int32_t code, int64_t fame) {
  switch (code) {
    case 10:
      return static_cast<int32_t>(roundHalfEven(8000 - 7 * fame, 100));  // 80 - 0.07E
    case 11:
    case 12:
      return static_cast<int32_t>(roundHalfEven(35 * fame + 10000, 1000));  // 0.035E + 10
    case 20:
      return static_cast<int32_t>(roundHalfEven(3000 - 2 * fame, 100));  // 30 - 0.02E
    case 21:
    case 22:
      return static_cast<int32_t>(roundHalfEven(fame + 1000, 100));  // 0.01E + 10
    case 23:
      return 50;
    default:
      return 0;
  }
}

int32_t visitorOdds(int32_t code) {
  return visitorOddsFor(code, static_cast<int64_t>(treasureReputation()) + hero.reputation);
}
