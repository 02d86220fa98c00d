// The trader's shop, its lists and its deals.
#include "flow/trader/trader_states.h"

#include <array>
#include <cstdint>

#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "flow/trader/trader.h"
#include "fx/effects.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/game_state.h"

namespace {

// The shop menu's entries 0..4: the list each opens and the state that makes its deals.
struct TShopList {
  int32_t list_kind;
  TMainState deal_state;
};
// The index is the shop menu's choice, so the order must follow shopLabels(). The sixth label, the
// way out, has no list and is handled in stateShopMenu.
constexpr std::array<TShopList, 5> kShopLists{{{kListBoxes, TMainState::kBuyBox},
                                               {kListTraps, TMainState::kBuyTrap},
                                               {kListTreasures, TMainState::kBuyTreasure},
                                               {kListMonsters, TMainState::kSellMonster},
                                               {kListHeldTreasures, TMainState::kSellTreasure}}};

// Looks the table up backwards, from the list on show to its deal. A kind that is not in the table
// leads to the shop menu.
TMainState dealState(int32_t list_kind) {
  for (const TShopList& l : kShopLists)
    if (l.list_kind == list_kind) return l.deal_state;
  return TMainState::kShopMenu;
}

// Every deal state starts from the list's choice: a page entry shows the list again, the way
// back leads to the shop menu, an item makes the deal.
TStep deal(TFlowContext& c, TMainState self, TDeal (*make)(int32_t)) {
  const TListPick pick = pickInList(c.trader.list_choice);
  if (pick.what == TListPick::What::Back) return goTo(TMainState::kShopMenu);
  // kList and not kListSetUp, which would set the page back to 0.
  if (pick.what != TListPick::What::Item) return goTo(TMainState::kList);
  // What the item number means depends on the deal: a goods kind when buying, a roster entry for
  // monsters, a place among the held treasures when selling those.
  const TDeal d = make(pick.item);
  // A line of -1 marks an index the deal refused: no message is shown, and the negative number
  // never reaches the cast.
  if (d.line >= 0 && !messageWait(traderLines()[static_cast<size_t>(d.line)])) return goTo(self);
  return goTo(d.next_state);
}

}  // namespace

TStep stateTraderArrive(TFlowContext&) {
  constexpr TMainState self = TMainState::kTraderArrive;
  stopSounds();
  // The scenes are chosen before shop_visits is raised below, so their thresholds count earlier
  // visits only: the first visit sees 0.
  for (const std::string& label : takeVisitScenes())
    if (!playScene(kItemScenes, label)) return goTo(self);

  playMusic(12);
  drawMenuBackground(base_picture, 1, 6, kTraderFrame);
  drawSideLabels(base_picture, shopLabels(), 5);
  // Direction 3 slides the shop in from the right over what back_picture still shows.
  bm_slideDraw(base_picture, back_picture, 3, 60, kWholeScreen, back_picture);
  if (!running) return goTo(self);
  if (hero.shop_visits < INT32_MAX) ++hero.shop_visits;  // a save may hold any count
  // The visit is counted and its one sp taken only here, after the scenes and the slide, so an
  // arrival that stopped earlier has done neither.
  --hero.sp;
  return goTo(TMainState::kShopMenu);
}

TStep stateShopMenu(TFlowContext&) {
  backFromBase();
  drawSideLabels(back_picture, shopLabels(), 5);
  drawStatusPanel(back_picture);
  presentPicture(back_picture);

  const std::vector<std::string>& lines = traderLines();
  setMessageLines(lines);
  enterSideMenu(shopLabels(), 5);
  if (!WaitChoice(kModeShopMenu)) return goTo(TMainState::kShopMenu);

  const int32_t choice = menuChoice();
  // Choices 0 to 4 index the table; the check also keeps a negative choice away from the cast.
  if (choice >= 0 && choice < static_cast<int32_t>(kShopLists.size())) {
    // The global list_kind carries the choice onward: stateListSetUp builds the list from it and
    // stateList finds the deal state by it.
    list_kind = kShopLists[static_cast<size_t>(choice)].list_kind;
    return goTo(TMainState::kListSetUp);
  }
  if (choice == 5) return goTo(TMainState::kDayStatus);
  return goTo(TMainState::kShopMenu);
}

// Runs once for each list opened from the shop menu. Since a finished deal returns to that menu,
// the list is built afresh before the next deal and does not keep goods already sold.
TStep stateListSetUp(TFlowContext&) {
  list_page = 0;
  buildCatalogList(page_list, list_kind);
  drawMenuBackground(base_picture, 1, 6, kTraderFrame);
  return goTo(TMainState::kList);
}

TStep stateList(TFlowContext& c) {
  // The labels are set on every entry, before they are drawn and made into the menu below.
  setPageLabels();
  backFromBase();
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
  if (!WaitChoice(kModeCatalogList)) return goTo(TMainState::kList);
  const int32_t choice = menuChoice();
  if (choice < 0) return goTo(TMainState::kList);  // a right click shows the list again
  // The deal runs as a state of its own, so the choice is handed over in the context. Page entries
  // and the way back take this path too; deal() sorts them out.
  c.trader.list_choice = choice;
  return goTo(dealState(list_kind));
}

TStep stateBuyBox(TFlowContext& c) { return deal(c, TMainState::kBuyBox, buyBox); }
TStep stateBuyTrap(TFlowContext& c) { return deal(c, TMainState::kBuyTrap, buyTrap); }
TStep stateBuyTreasure(TFlowContext& c) { return deal(c, TMainState::kBuyTreasure, buyTreasure); }
TStep stateSellMonster(TFlowContext& c) { return deal(c, TMainState::kSellMonster, sellMonster); }
TStep stateSellTreasure(TFlowContext& c) {
  return deal(c, TMainState::kSellTreasure, sellTreasure);
}
