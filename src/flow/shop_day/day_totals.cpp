#include "flow/shop_day/day_totals.h"

#include <algorithm>
#include <cstdint>

#include "flow/money.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

constexpr int32_t kMoneyCap = 9999;
constexpr int64_t kReputationCap = 500;

}  // namespace

void applyDayTotals() {
  addMoney(day_sales);
  // A day can cost more than the purse holds (a thief turned away, a lost thief's loot), but
  // only a failed month may leave the money below zero: that is what ends the game.
  hero.money = std::clamp(hero.money, 0, kMoneyCap);
  hero.anger = clampToInt32(std::max<int64_t>(0, int64_t{hero.anger} + day_anger_change));
  hero.reputation = clampToInt32(
      std::clamp<int64_t>(int64_t{hero.reputation} + day_reputation_change, 0, kReputationCap));
}

std::string dayResultsText() {
  const auto n = [](int32_t v) { return std::to_string(v); };
  return sj("　本日の収穫\r売上金：") + n(day_sales) + sj("円") + "\r" + sj("基本評価の増減：") +
         n(day_reputation_change) + "pt" + "\r" + sj("魔王の怒りの増減：") + n(day_anger_change) +
         "pt" + "\r" + "\r" + sj("ダンジョンのステータス") + "\r" + sj("所持金 : ") +
         n(hero.money) + sj("円") + "\r" + sj("基本評価 : ") + n(hero.reputation) + "\r" +
         sj("お宝評価 : ") + n(treasureReputation()) + "\r" + sj("魔王の怒り : ") + n(hero.anger) +
         "\r" + "\r" + sj("ロスカルの経験値：") + n(hero.exp);
}
