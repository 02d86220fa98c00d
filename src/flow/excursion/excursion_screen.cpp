#include "flow/excursion/excursion_screen.h"

#include <algorithm>

#include "flow/excursion/destinations.h"
#include "flow/flow_screen.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"

void startDestinationList(const std::vector<std::string>& names) {
  clearSideLabels();
  page_list = names;
  list_page = 0;
}

std::optional<int32_t> waitDestinationList(const std::vector<std::string>& descriptions) {
  // Lines 0..5 describe the page's entries; line 8 asks where to go.
  for (std::string& line : message_lines) line.clear();
  for (int32_t j = 0; j < kPageSize; ++j) {
    const int64_t item = static_cast<int64_t>(kPageSize) * list_page + j;
    if (item >= 0 && item < static_cast<int64_t>(descriptions.size()))
      message_lines[static_cast<size_t>(j)] = descriptions[static_cast<size_t>(item)];
  }
  message_lines[8] = destinationPrompt();

  setPageLabels();
  backFromBase();
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
  if (!WaitChoice(kModeDestinationList)) return std::nullopt;
  return menuChoice();
}

bool turnPage(int32_t choice) {
  if (choice == 6) {
    list_page = std::max(0, list_page - 1);
    return true;
  }
  if (choice == 7) {
    ++list_page;
    return true;
  }
  return false;
}

TStep finishOutcome(const TExcursionOutcome& outcome) {
  if (!outcome.message.empty() && !messageWait(outcome.message)) return goTo(outcome.next);
  if (outcome.town_music) playMusic(0);
  return outcome.at_once ? goToAtOnce(outcome.next) : goTo(outcome.next);
}
