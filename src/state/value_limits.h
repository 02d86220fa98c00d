#pragma once
// The ranges within which the game's sums stay exact. A real game stays far inside them (its
// figures reach a few thousand, its money 9999); the loaders keep every value of a save or a
// table inside them, so no battle, raid, day or month can overflow.
#include <algorithm>
#include <cmath>
#include <cstdint>

// Fighting figures, levels, experience, bonuses, damages, the reputation and a visitor's
// weights: several of them are added, doubled and multiplied by a share of points in a raid.
inline constexpr int32_t kFigureLimit = 99'999;
// Money, prices, taxes and the counters that only grow by ones.
inline constexpr int32_t kAmountLimit = 99'999'999;

// A 64-bit result held to the int32 range.
inline int32_t heldToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// x rounded to the nearest integer (halves to even), held to the int32 range.
inline int32_t heldRound(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int32_t>(std::nearbyint(std::clamp(x, double{INT32_MIN}, double{INT32_MAX})));
}
