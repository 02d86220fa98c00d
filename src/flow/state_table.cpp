/*
 * Ties each state number to its name and routine in one table fixed at compile time, and looks
 * entries up by number. The main loop asks for the entry of main_state, calls its routine with the
 * shared context and takes the next state from the step that comes back. Nothing here is written
 * while the game runs, and the order of the rows carries no meaning.
 */
#include "flow/state_table.h"

#include <array>

#include "flow/construction/construction_states.h"
#include "flow/day/day_states.h"
#include "flow/excursion/excursion_states.h"
#include "flow/information/information_states.h"
#include "flow/shop_day/shop_day_states.h"
#include "flow/story/story_check.h"
#include "flow/title/title_states.h"
#include "flow/trader/trader_states.h"

namespace {

using S = TMainState;

// Every state of the game with its routine; a number missing here only shows the picture and
// waits (the loop's fallback).
constexpr std::array kStates{
    TStateEntry{S::kSplash, "splash", stateSplash},
    TStateEntry{S::kTitlePicture, "title_picture", stateTitlePicture},
    TStateEntry{S::kTitleMenu, "title_menu", stateTitleMenu},
    TStateEntry{S::kNewGame, "new_game", stateNewGame},
    TStateEntry{S::kContinue, "continue", stateContinue},
    TStateEntry{S::kStoryCheck, "story_check", stateStoryCheck},
    TStateEntry{S::kDayStatus, "day_status", stateDayStatus},
    TStateEntry{S::kDayMenu, "day_menu", stateDayMenu},
    TStateEntry{S::kTraderArrive, "trader_arrive", stateTraderArrive},
    TStateEntry{S::kShopMenu, "shop_menu", stateShopMenu},
    TStateEntry{S::kListSetUp, "list_set_up", stateListSetUp},
    TStateEntry{S::kList, "list", stateList},
    TStateEntry{S::kBuyBox, "buy_box", stateBuyBox},
    TStateEntry{S::kBuyTrap, "buy_trap", stateBuyTrap},
    TStateEntry{S::kBuyTreasure, "buy_treasure", stateBuyTreasure},
    TStateEntry{S::kSellMonster, "sell_monster", stateSellMonster},
    TStateEntry{S::kSellTreasure, "sell_treasure", stateSellTreasure},
    TStateEntry{S::kRuinList, "ruin_list", stateRuinList},
    TStateEntry{S::kRuinChosen, "ruin_chosen", stateRuinChosen},
    TStateEntry{S::kRuinEnter, "ruin_enter", stateRuinEnter},
    TStateEntry{S::kRuinBattle, "ruin_battle", stateRuinBattle},
    TStateEntry{S::kGroundList, "ground_list", stateGroundList},
    TStateEntry{S::kGroundChosen, "ground_chosen", stateGroundChosen},
    TStateEntry{S::kCaptureBattle, "capture_battle", stateCaptureBattle},
    TStateEntry{S::kCaptureRelease, "capture_release", stateCaptureRelease},
    TStateEntry{S::kMentorArrive, "mentor_arrive", stateMentorArrive},
    TStateEntry{S::kMentorServices, "mentor_services", stateMentorServices},
    TStateEntry{S::kMentorKnowledge, "mentor_knowledge", stateMentorKnowledge},
    TStateEntry{S::kMentorHealing, "mentor_healing", stateMentorHealing},
    TStateEntry{S::kWalk, "walk", stateWalk},
    TStateEntry{S::kConstructionEnter, "construction_enter", stateConstructionEnter},
    TStateEntry{S::kConstructionMenu, "construction_menu", stateConstructionMenu},
    TStateEntry{S::kRoomKind, "room_kind", stateRoomKind},
    TStateEntry{S::kRoomPosition, "room_position", stateRoomPosition},
    TStateEntry{S::kCorridorFirst, "corridor_first", stateCorridorFirst},
    TStateEntry{S::kCorridorSecond, "corridor_second", stateCorridorSecond},
    TStateEntry{S::kDismantlePick, "dismantle_pick", stateDismantlePick},
    TStateEntry{S::kRemovalMenu, "removal_menu", stateRemovalMenu},
    TStateEntry{S::kFurnishPick, "furnish_pick", stateFurnishPick},
    TStateEntry{S::kPlacementMenu, "placement_menu", statePlacementMenu},
    TStateEntry{S::kPlaceTrap, "place_trap", statePlaceTrap},
    TStateEntry{S::kPlaceBox, "place_box", statePlaceBox},
    TStateEntry{S::kPlaceTreasure, "place_treasure", statePlaceTreasure},
    TStateEntry{S::kPlaceMonster, "place_monster", statePlaceMonster},
    TStateEntry{S::kMonsterOrder, "monster_order", stateMonsterOrder},
    TStateEntry{S::kPlaceStairs, "place_stairs", statePlaceStairs},
    TStateEntry{S::kEquipment, "equipment", stateEquipment},
    TStateEntry{S::kOpenShop, "open_shop", stateOpenShop},
    TStateEntry{S::kNextVisitor, "next_visitor", stateNextVisitor},
    TStateEntry{S::kRaid, "raid", stateRaid},
    TStateEntry{S::kDayEnd, "day_end", stateDayEnd},
    TStateEntry{S::kSave, "save", stateSave},
    TStateEntry{S::kMonthEnd, "month_end", stateMonthEnd},
    TStateEntry{S::kInformation, "information", stateInformationMenu},
    TStateEntry{S::kGoodsList, "goods_list", stateGoodsList},
    TStateEntry{S::kMonsterList, "monster_list", stateMonsterList},
};

// Compares each pair of rows once: j starts just past i, so no row meets itself. Being constexpr,
// it can run inside the static_assert below and costs nothing in the running game.
constexpr bool numbersAreUnique() {
  for (size_t i = 0; i < kStates.size(); ++i)
    for (size_t j = i + 1; j < kStates.size(); ++j)
      if (kStates[i].state == kStates[j].state) return false;
  return true;
}
// The lookup stops at the first match, so a second row with the same number would compile quietly
// and its routine would never run; this turns such a slip into a build error.
static_assert(numbersAreUnique(), "two entries of the state table share a number");

}  // namespace

// Searches row by row instead of indexing, because the numbers have gaps: 5 is followed by 9, and
// 27 by 30. The pointer leads into the static table, so it stays valid for the whole run and the
// caller must not free it.
const TStateEntry* stateEntry(TMainState state) {
  for (const TStateEntry& e : kStates)
    if (e.state == state) return &e;
  // For a number such as 6 the loop then repeats the same state, with its picture and wait, until
  // main_state changes or running goes down.
  return nullptr;
}

// Takes a plain int so that a raw number can be asked about: 66 gives "raid", 28 gives "".
const char* stateName(int32_t state) {
  // The cast is defined for every int32_t, listed or not, because the enum's underlying type is
  // fixed as int.
  const TStateEntry* e = stateEntry(static_cast<TMainState>(state));
  // An empty string rather than nullptr, so the result can be printed without a check.
  return e != nullptr ? e->name : "";
}
