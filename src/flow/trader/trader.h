#pragma once
// The trader スサ: her lines, the scenes of a visit, and the deals of her shop.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/main_states.h"

// Her lines 0..9 (CP932): 0 with no entry under the pointer, 1..6 the shop's entries, 7 not
// enough money, 8 cannot hold more, 9 deal done.
const std::vector<std::string>& traderLines();
inline constexpr int32_t kLineNoMoney = 7;
inline constexpr int32_t kLineCannotHold = 8;
inline constexpr int32_t kLineDealDone = 9;

// The shop menu's six labels.
const std::vector<std::string>& shopLabels();

// The trader's scenes of "\data\item.adv" that a visit plays, in order, marking them seen in
// hero.shop_scenes: at most one of "アイテム0".."アイテム3" by the number of earlier visits,
// then "アイテム新入荷" when the story stage has just brought new goods.
std::vector<std::string> takeVisitScenes();

// What a deal comes to: the trader's line (shown as a message wait) and the next state.
struct TDeal {
  int32_t line = 0;
  TMainState next_state = TMainState::kList;
  friend bool operator==(const TDeal&, const TDeal&) = default;
};

// The deals on goods kind or roster entry k; each changes the game state only when it is done.
TDeal buyBox(int32_t k);
TDeal buyTrap(int32_t k);
TDeal buyTreasure(int32_t k);
TDeal sellMonster(int32_t k);
// k counts the treasures held in store (the list of treasures to sell).
TDeal sellTreasure(int32_t k);

// How many of one kind of box or trap the store holds at most.
inline constexpr int32_t kStoreLimit = 9;
