// States 11 to 19: the trader's shop, its lists and its deals.
#include <cstdint>

#include "flow/flow_screen.h"
#include "flow/main_state_machine.h"
#include "flow/states.h"
#include "flow/trader.h"
#include "fx/effects.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/game_state.h"

namespace {

// The entry chosen in the list (state 14), read by the deal states.
int32_t list_choice = -1;

void showBase() { back_picture.copyRect(kWholeScreen, base_picture, kWholeScreen); }

// The page entries, the same in every deal state; true when the choice was one of them.
bool pageEntry(int32_t choice) {
  switch (choice) {
    case 6:
      // Page 0 is the lowest, which keeps the index passed to make in deal() from turning
      // negative.
      list_page = std::max(0, list_page - 1);
      main_state = kStateList;
      return true;
    case 7:
      ++list_page;
      main_state = kStateList;
      return true;
    case 8:
      main_state = kStateShopMenu;
      return true;
    default:
      return false;
  }
}

TAfter deal(TDeal (*make)(int32_t)) {
  // pageEntry has already set main_state when it returns true, so nothing is left to do.
  if (pageEntry(list_choice)) return TAfter::Present;
  if (list_choice < 0 || list_choice > 5) {
    main_state = kStateList;
    return TAfter::Present;
  }
  const TDeal d = make(kPageSize * list_page + list_choice);
  // The test for a negative line comes first, as -1 must not be used to index traderLines().
  if (d.line >= 0 && !messageWait(traderLines()[static_cast<size_t>(d.line)]))
    return TAfter::Present;
  main_state = d.next_state;
  return TAfter::Present;
}

}  // namespace

TAfter stateTraderArrive() {
  stopSounds();
  // Takes the scenes while shop_visits still holds the earlier visits only; the count goes up
  // further down.
  for (const std::string& label : takeVisitScenes())
    if (!playScene("\\data\\item.adv", label)) return TAfter::Present;

  playMusic(12);
  drawMenuBackground(base_picture, 1, 6, kTraderFrame);
  drawSideLabels(base_picture, shopLabels(), 5);
  bm_slideDraw(base_picture, back_picture, 3, 60, kWholeScreen, back_picture);
  if (!running) return TAfter::Present;
  // Both changes wait until the slide has ended with the program still running, so an early return
  // leaves the visit count and sp alone.
  if (hero.shop_visits < INT32_MAX) ++hero.shop_visits;  // a save may hold any count
  --hero.sp;
  main_state = kStateShopMenu;
  return TAfter::Present;
}

TAfter stateShopMenu() {
  showBase();
  drawSideLabels(back_picture, shopLabels(), 5);
  drawStatusPanel(back_picture);
  presentPicture(back_picture);

  const std::vector<std::string>& lines = traderLines();
  // Runs over all of message_lines, not just the trader's lines, so that the entries left over are
  // emptied.
  for (size_t i = 0; i < message_lines.size(); ++i)
    message_lines[i] = i < lines.size() ? lines[i] : std::string();
  enterSideMenu(shopLabels(), 5);
  if (!WaitChoice(2)) return TAfter::Present;

  const int32_t choice = menuChoice();
  // Choices 0..4 double as list_kind and 5 leaves the shop; any other value keeps main_state, and
  // with it the shop menu.
  if (choice >= 0 && choice <= 4) {
    list_kind = choice;
    main_state = kStateListSetUp;
  } else if (choice == 5) {
    main_state = kStateDayStatus;
  }
  return TAfter::Present;
}

TAfter stateListSetUp() {
  // Starting at page 0 belongs to this state alone, since stateList is entered again after each
  // page turn and must not lose the page.
  list_page = 0;
  buildCatalogList(page_list, list_kind);
  drawMenuBackground(base_picture, 1, 6, kTraderFrame);
  main_state = kStateList;
  return TAfter::Present;
}

TAfter stateList() {
  setPageLabels();
  showBase();
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
  if (!WaitChoice(3)) return TAfter::Present;
  const int32_t choice = menuChoice();
  if (choice < 0) return TAfter::Present;  // a right click shows the list again
  // Kept outside the function because the deal state reads it in a later call. The page entries
  // 6..8 are stored too and are handled by pageEntry.
  list_choice = choice;
  // The deal states must be numbered without gaps in the order of the shop menu: list_kind 3 leads
  // to kStateBuyBox + 3, which has to be kStateSellMonster.
  main_state = kStateBuyBox + list_kind;
  return TAfter::Present;
}

// Each deal state only picks the function for deal(), which sets the next state from that
// function's result.
TAfter stateBuyBox() { return deal(buyBox); }
TAfter stateBuyTrap() { return deal(buyTrap); }
TAfter stateBuyTreasure() { return deal(buyTreasure); }
TAfter stateSellMonster() { return deal(sellMonster); }
TAfter stateSellTreasure() { return deal(sellTreasure); }
