// What a choice in a paged list comes to, and the hover lines of a page.
#include "screens/paged_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "screens/catalog_list.h"
#include "screens/screen_texts.h"

namespace {

TEST(PickInList, PageEntriesTurnItemsMapAndTheRestStay) {
  using W = TListPick::What;
  struct TCase {
    int32_t page, choice;
    W what;
    // An item counts through the whole list, six to a page, so choice 3 on page 2 is 2 * 6 + 3 =
    // 15; it is -1 when no item was picked.
    int32_t item, page_after;
  } cases[] = {
      {0, 0, W::Item, 0, 0},
      {0, 5, W::Item, 5, 0},
      {2, 3, W::Item, 15, 2},
      {0, kPageBackEntry, W::Turned, -1, 0},  // never below the first page
      {2, kPageBackEntry, W::Turned, -1, 1},
      {2, kPageOnEntry, W::Turned, -1, 3},
      {1, kListBackEntry, W::Back, -1, 1},
      {1, -1, W::None, -1, 1},  // a right click
      {1, 9, W::None, -1, 1},
  };
  for (const TCase& c : cases) {
    // The page is shared state that pickInList itself turns, so each case sets it afresh.
    list_page = c.page;
    const TListPick pick = pickInList(c.choice);
    EXPECT_EQ(pick.what, c.what) << c.page << "/" << c.choice;
    EXPECT_EQ(pick.item, c.item) << c.page << "/" << c.choice;
    EXPECT_EQ(list_page, c.page_after) << c.page << "/" << c.choice;
  }
  list_page = 0;
}

TEST(SetPageLines, TheDescriptionsOfThePageInForce) {
  const std::vector<std::string> descriptions = {"d0", "d1", "d2", "d3", "d4", "d5", "d6"};
  // Old text in every line shows that lines without an item are blanked, not just skipped.
  message_lines.fill("stale");
  list_page = 1;
  setPageLines(descriptions);
  // Page 1 starts at description 6, the only one left for it.
  EXPECT_EQ(message_lines[0], "d6");
  for (size_t i = 1; i < message_lines.size(); ++i) EXPECT_EQ(message_lines[i], "") << i;
  list_page = 0;
  setPageLines(descriptions);
  EXPECT_EQ(message_lines[5], "d5");
  // The seventh description belongs to the next page, so this line is blank.
  EXPECT_EQ(message_lines[6], "");
}

}  // namespace
