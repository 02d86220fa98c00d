// States 70 to 72: the information menu and its lists of goods and monsters.
#include "flow/day_menu.h"
#include "flow/flow_screen.h"
#include "flow/information.h"
#include "flow/main_state_machine.h"
#include "flow/states.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/data_tables.h"
#include "state/game_state.h"

namespace {

void showBaseWithLabels() {
  // Copying first covers the labels of the last page before the new ones are drawn.
  back_picture.copyRect(kWholeScreen, base_picture, kWholeScreen);
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
}

void openList(std::vector<std::string> names, int32_t kind, int32_t next) {
  page_list = std::move(names);
  list_kind = kind;
  list_page = 0;
  // This is the jump itself: stateInformationMenu only returns afterwards, and the list state
  // finds its names, kind and page already set.
  main_state = next;
}

// The page entries and the way back, the same for both lists.
TAfter listWait(int32_t mode) {
  setPageLabels();
  showBaseWithLabels();
  // main_state is not touched on this path and still names the list.
  if (!WaitChoice(mode)) return TAfter::Present;
  const int32_t choice = menuChoice();
  if (choice == -1 || choice == 8) {
    // Needed before the way back, since side_labels hold the page's entries by now and
    // stateInformationMenu does not set its own.
    setInformationLabels();
    main_state = kStateInformation;
  } else if (choice == 6) {
    // Going back from page 0 stays there, as max(0, -1) is 0.
    list_page = std::max(0, list_page - 1);
  } else if (choice == 7) {
    ++list_page;
  }
  return TAfter::Present;
}

}  // namespace

std::vector<std::string> heldTrapNames() {
  std::vector<std::string> names;
  // Names keep table order and skip a kind with a count of 0, so counts of 2, 0 and 1 for the
  // first three kinds give the names of kinds 0 and 2.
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

std::vector<std::string> treasureInUseNames() {
  std::vector<std::string> names;
  // Asks treasureInUse and not the count in stock, because a treasure worn or on show belongs in
  // the list too.
  for (size_t k = 0; k < kStoreKinds; ++k)
    if (treasureInUse(static_cast<int32_t>(k))) names.push_back(item_table[k].name);
  return names;
}

std::vector<std::string> rosterNames() {
  std::vector<std::string> names;
  // Stops at the smaller of the two limits, so an empty roster gives an empty list and a large
  // count stays within the slots.
  for (int32_t k = 0; k < hut.count && k < kRosterSlots; ++k)
    names.push_back(hut.monsters[static_cast<size_t>(k)].name);
  return names;
}

TAfter stateInformationMenu() {
  showBaseWithLabels();
  if (!WaitChoice(0)) return TAfter::Present;
  switch (menuChoice()) {
    case 0:
      openList(heldTrapNames(), kListTraps, kStateGoodsList);
      break;
    case 1:
      openList(heldBoxNames(), kListBoxes, kStateGoodsList);
      break;
    case 2:
      openList(treasureInUseNames(), kListTreasures, kStateGoodsList);
      break;
    case 3:
      openList(rosterNames(), kListMonsters, kStateMonsterList);
      break;
    case 8:
    case -1:
      // Only the way out draws the panel, and into base_picture; the lists leave that picture as
      // it was.
      drawStatusPanel(base_picture);
      main_state = kStateDayMenuNo;
      break;
    default:
      // With main_state left alone, an entry without a list keeps the information menu as the
      // current state.
      break;
  }
  return TAfter::Present;
}

// The two list states differ only in the mode they hand to WaitChoice; what is listed was settled
// by openList.
TAfter stateGoodsList() { return listWait(3); }
TAfter stateMonsterList() { return listWait(14); }
