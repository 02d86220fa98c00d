/*
 * Keeps the trader's texts and applies the rules of her shop to the global hero, stock and hut. A
 * deal first checks its index, then what forbids it, and only then changes goods and money; it
 * draws nothing, but returns the line to show and the state to go to. A refusal leads back to the
 * list, a finished deal to the shop menu. The scenes of a visit are chosen from the visit count
 * and the story stage, and are marked seen as they are chosen.
 */
#include "flow/trader/trader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "flow/money.h"
#include "state/sale_prices.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

const std::vector<std::string>& traderLines() {
  static const std::vector<std::string> lines{
      sj("＞スサ\rよう、小僧。元気か？"),
      sj("＞スサ\rん？宝箱を買うのか？　"),
      sj("＞スサ\r罠の配置には気をつけろよ。"),
      sj("＞スサ\rおっ！？　うちの宝は高いぜ。"),
      sj("＞スサ\rちゃんと手懐けてあんだろうなぁ・・・？"),
      sj("＞スサ\r何か良い物持ってるのか？"),
      sj("＞スサ\r若い時は、あきらめずに気張りな。"),
      sj("＞スサ\r金がねぇだと・・・\r顔を洗って出直して来な！！ (please click!)"),
      sj("＞スサ\rおっと、これ以上は持てねぇよ。 (please click!)"),
      sj("＞スサ\rいつもありがとよ。 (please click!)"),
  };
  return lines;
}

const std::vector<std::string>& shopLabels() {
  static const std::vector<std::string> labels{
      sj("宝箱を買う"),       sj("罠を買う"),       sj("お宝を買う"),
      sj("モンスターを売る"), sj("アイテムを売る"), sj("帰る。"),
  };
  return labels;
}

std::vector<std::string> takeVisitScenes() {
  std::vector<std::string> scenes;
  // Scene n waits for this many earlier visits.
  static constexpr std::array<int32_t, 4> kThresholds{0, 2, 4, 10};
  // Only the first unseen scene is looked at, then the loop ends, so scenes come in order and one
  // per visit. With scene 0 seen, 1 earlier visit gives nothing and 2 give scene 1; from n = 4 on
  // there is no threshold and nothing is added.
  for (size_t n = 0; n < 10; ++n) {
    if (hero.shop_scenes[n] != 0) continue;
    if (n < kThresholds.size() && hero.shop_visits >= kThresholds[n]) {
      scenes.push_back(sj("アイテム") + std::to_string(n));
      hero.shop_scenes[n] = 1;
    }
    break;
  }
  // New goods arrive at these stages; flags 10..13 remember each.
  static constexpr std::array<int32_t, 4> kNewGoodsStages{5, 9, 12, 15};
  for (size_t i = 0; i < kNewGoodsStages.size(); ++i) {
    // The stage must match exactly: stage 9 gives i = 1 and flag 11, but once the stage has moved
    // on to 10 that scene no longer comes.
    if (hero.stage != kNewGoodsStages[i] || hero.shop_scenes[10 + i] != 0) continue;
    scenes.push_back(sj("アイテム新入荷"));
    hero.shop_scenes[10 + i] = 1;
  }
  return scenes;
}

namespace {

// Boxes and traps: bought one at a time up to the store's limit.
TDeal buyCounted(int32_t price, uint8_t& held) {
  // Money is tested before room, so a hero short of both hears the money line. A price equal to
  // the money is accepted.
  if (price > hero.money) return {kLineNoMoney, TMainState::kList};
  if (held >= kStoreLimit) return {kLineCannotHold, TMainState::kList};
  ++held;
  // Widened before the minus sign, so the negation cannot overflow.
  addMoney(-static_cast<int64_t>(price));
  return {kLineDealDone, TMainState::kShopMenu};
}

bool validKind(int32_t k) { return isStoreKind(k); }

}  // namespace

TDeal buyBox(int32_t k) {
  if (!validKind(k)) return {-1, TMainState::kList};
  return buyCounted(box_table[static_cast<size_t>(k)].price, stock.boxes[static_cast<size_t>(k)]);
}

TDeal buyTrap(int32_t k) {
  if (!validKind(k)) return {-1, TMainState::kList};
  return buyCounted(trap_table[static_cast<size_t>(k)].price, stock.traps[static_cast<size_t>(k)]);
}

TDeal buyTreasure(int32_t k) {
  if (!validKind(k)) return {-1, TMainState::kList};
  const int32_t price = item_table[static_cast<size_t>(k)].price;
  if (price > hero.money) return {kLineNoMoney, TMainState::kList};
  // One of each treasure: in store, worn or on show.
  if (stock.items[static_cast<size_t>(k)] == 1 || hero.equipped == k || placedAnywhere(k))
    return {kLineCannotHold, TMainState::kList};
  stock.items[static_cast<size_t>(k)] = 1;
  addMoney(-static_cast<int64_t>(price));
  return {kLineDealDone, TMainState::kShopMenu};
}

TDeal sellMonster(int32_t k) {
  if (k < 0 || k >= hut.count) return {-1, TMainState::kList};
  // The price is taken while entry k still holds this monster; removing it first would price
  // another entry or none.
  addMoney(monsterSalePrice(hut.monsters[static_cast<size_t>(k)]));
  removeMonster(k);
  return {kLineDealDone, TMainState::kShopMenu};
}

TDeal sellTreasure(int32_t k) {
  // k is a place in the list of held treasures, not a kind; t is the kind that indexes stock and
  // item_table.
  const int32_t t = heldTreasureAt(k);
  if (t < 0) return {-1, TMainState::kList};
  stock.items[static_cast<size_t>(t)] = 0;
  addMoney(treasureSalePrice(item_table[static_cast<size_t>(t)].price));
  return {kLineDealDone, TMainState::kShopMenu};
}
