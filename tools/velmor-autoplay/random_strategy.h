#pragma once
// The dead-end hunter: it answers every wait with a random target among those offered (or a
// right click), seeded, and opens the shop often enough that days pass. After a day's share of
// random waits it hands over to the day closer, so that a day that does not end within the
// player's bound is one the game cannot end.
#include <cstdint>
#include <memory>
#include <random>

#include "day_closer.h"
#include "strategy.h"

// Random waits in a day before the closer takes over, and the waits the closer is given.
inline constexpr int32_t kRandomWaitsPerDay = 300;
inline constexpr int32_t kCloserWaits = 400;

class TRandomStrategy : public TStrategy {
 public:
  // With `closing_only`, the closer plays every wait: the replay of a found fault.
  TRandomStrategy(uint64_t seed, bool closing_only);
  std::string name() const override { return "random"; }
  std::string answer(const TGameView& view) override;
  std::string onMenu(const TGameView& view) override { return answer(view); }
  void newDay(const TGameView& view) override;

 private:
  size_t below(size_t n) { return static_cast<size_t>(rng_() % n); }

  std::mt19937_64 rng_;
  bool closing_only_;
  int32_t waits_today_ = 0;
  TDayCloser closer_;
};
