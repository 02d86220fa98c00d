#include "random_strategy.h"

#include "town_labels.h"

namespace {
// One day-menu choice in this many opens the shop: about a handful of errands a day.
constexpr uint64_t kOpenShopOdds = 4;
}  // namespace

TRandomStrategy::TRandomStrategy(uint64_t seed, bool closing_only)
    : rng_(seed * 0x9E3779B97F4A7C15ULL + 1), closing_only_(closing_only) {}

void TRandomStrategy::newDay(const TGameView& view) {
  (void)view;
  waits_today_ = 0;
}

std::string TRandomStrategy::answer(const TGameView& v) {
  if (closing_only_ || ++waits_today_ > kRandomWaitsPerDay) return closer_.answer(v);
  const std::string& kind = v.waitKind();
  const size_t n = v.targets().size();
  if (kind == "menu" || kind == "map_pick") {
    if (v.stateName() == "day_menu" && below(kOpenShopOdds) == 0) return kOpenShop;
    const size_t pick = below(n + 1);  // the last stands for a right click
    return pick < n ? targetByIndex(pick) : std::string();
  }
  if (n == 0) return kClickAnywhere;
  return targetByIndex(kind == "scene_choice" ? below(n) : 0);
}
