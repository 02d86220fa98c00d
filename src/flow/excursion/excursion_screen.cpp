/*
 * Runs one round of a destination list and closes an excursion's step. startDestinationList fills
 * the shared page_list and resets list_page, so it must come before the first pickDestination;
 * that function draws the page, waits once and reports, and the calling state enters itself again
 * for as long as the answer is Again.
 */
#include "flow/excursion/excursion_screen.h"

#include "flow/excursion/destinations.h"
#include "flow/flow_screen.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"

void startDestinationList(const std::vector<std::string>& names) {
  clearSideLabels();
  page_list = names;
  list_page = 0;
}

TDestinationPick pickDestination(const std::vector<int32_t>& listed,
                                 const std::vector<std::string>& descriptions) {
  // Lines 0..5 describe the page's entries; line 8 asks where to go.
  setPageLines(descriptions);
  message_lines[8] = destinationPrompt();
  setPageLabels();
  backFromBase();
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
  if (!WaitChoice(kModeDestinationList)) return {};
  const TListPick pick = pickInList(menuChoice());
  if (pick.what == TListPick::What::Back) return {TDestinationPick::What::Back};
  if (pick.what != TListPick::What::Item) return {};
  const int32_t destination = listedAt(listed, pick.item);
  // A row without an entry counts as Again, so Chosen always carries an index of 0 or more.
  if (destination < 0) return {};
  return {TDestinationPick::What::Chosen, destination};
}

TStep finishOutcome(const TExcursionOutcome& outcome) {
  // A message wait that returns false skips the music and the at_once choice; an empty message
  // goes straight on to both.
  if (!outcome.message.empty() && !messageWait(outcome.message)) return goTo(outcome.next);
  if (outcome.town_music) playMusic(0);
  return outcome.at_once ? goToAtOnce(outcome.next) : goTo(outcome.next);
}
