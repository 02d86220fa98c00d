// The information menu and its lists of goods and monsters.
#include "flow/information/information_states.h"

#include "flow/day/day_menu.h"
#include "flow/flow_screen.h"
#include "flow/information/information.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/data_tables.h"
#include "state/game_state.h"

namespace {

// Draws whatever side_labels holds at the moment, so the caller must have set the menu's or the
// page's labels first. The same labels then decide which entries can be clicked.
void showBaseWithLabels() {
  backFromBase();
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
}

TStep openList(std::vector<std::string> names, int32_t kind, TMainState next) {
  page_list = std::move(names);
  list_kind = kind;
  // Back to the first page, since the page left by a longer list might not exist in this one.
  list_page = 0;
  return goTo(next);
}

// The page entries and the way back, the same for both lists.
TStep listWait(TMainState self, TInputMode mode) {
  // This overwrites the side_labels that the information menu also uses, which is why the way back
  // has to restore them.
  setPageLabels();
  showBaseWithLabels();
  if (!WaitChoice(mode)) return goTo(self);
  const int32_t choice = menuChoice();
  // The right click is tested first, so pickInList is never handed -1.
  if (choice == -1 || pickInList(choice).what == TListPick::What::Back) {
    // stateInformationMenu draws side_labels without setting them; left out, the menu would appear
    // with the list's entries as its labels.
    setInformationLabels();
    return goTo(TMainState::kInformation);
  }
  return goTo(self);  // a page turned, or an entry that only shows its panel
}

}  // namespace

// Kinds with none in store are skipped, so a row number is not a kind: holding only kinds 1 and 4
// gives rows 0 and 1. The names carry no counts.
std::vector<std::string> heldTrapNames() {
  std::vector<std::string> names;
  for (size_t k = 0; k < kStoreKinds; ++k)
    if (stock.traps[k] > 0) names.push_back(trap_table[k].name);
  return names;
}

std::vector<std::string> heldBoxNames() {
  std::vector<std::string> names;
  for (size_t k = 0; k < kStoreKinds; ++k)
    if (stock.boxes[k] > 0) names.push_back(box_table[k].name);
  return names;
}

// Goes by treasureInUse and not by the stock count, so a treasure that is worn or on show is
// listed too.
std::vector<std::string> treasureInUseNames() {
  std::vector<std::string> names;
  for (size_t k = 0; k < kStoreKinds; ++k)
    if (treasureInUse(static_cast<int32_t>(k))) names.push_back(item_table[k].name);
  return names;
}

std::vector<std::string> rosterNames() {
  std::vector<std::string> names;
  // The second limit stops the loop at the last slot even if hut.count is larger; a count of 0
  // gives an empty list.
  for (int32_t k = 0; k < hut.count && k < kRosterSlots; ++k)
    names.push_back(hut.monsters[static_cast<size_t>(k)].name);
  return names;
}

// Each list entry collects its names at the moment of the click, so a list reflects the stock and
// roster as they stand then. Traps, boxes and treasures share one list state and differ in
// list_kind, while the roster has a state of its own.
TStep stateInformationMenu(TFlowContext&) {
  showBaseWithLabels();
  if (!WaitChoice(kModePlainMenu)) return goTo(TMainState::kInformation);
  switch (menuChoice()) {
    case 0:
      return openList(heldTrapNames(), kListTraps, TMainState::kGoodsList);
    case 1:
      return openList(heldBoxNames(), kListBoxes, TMainState::kGoodsList);
    case 2:
      return openList(treasureInUseNames(), kListTreasures, TMainState::kGoodsList);
    case 3:
      return openList(rosterNames(), kListMonsters, TMainState::kMonsterList);
    // The way-back entry and a right click leave alike. The status panel is drawn into
    // base_picture before the day menu takes over.
    case 8:
    case -1:
      drawStatusPanel(base_picture);
      return goTo(TMainState::kDayMenu);
    default:
      return goTo(TMainState::kInformation);
  }
}

TStep stateGoodsList(TFlowContext&) { return listWait(TMainState::kGoodsList, kModeCatalogList); }
TStep stateMonsterList(TFlowContext&) {
  return listWait(TMainState::kMonsterList, kModeMonsterList);
}
