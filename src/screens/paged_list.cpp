/*
 * Turns a side-menu choice into a page turn or an item pick, and fills the hover lines for the
 * page in force; both work from the shared list_page.
 */
#include "screens/paged_list.h"

#include <algorithm>

#include "screens/catalog_list.h"
#include "screens/screen_texts.h"

TListPick pickInList(int32_t choice) {
  switch (choice) {
    case kPageBackEntry:
      list_page = std::max(0, list_page - 1);
      return {TListPick::What::Turned};
    case kPageOnEntry:
      ++list_page;
      return {TListPick::What::Turned};
    case kListBackEntry:
      return {TListPick::What::Back};
    default:
      break;
  }
  const int32_t item = listItemOf(choice);
  if (item < 0) return {};
  return {TListPick::What::Item, item};
}

void setPageLines(std::span<const std::string> descriptions) {
  for (std::string& line : message_lines) line.clear();
  for (int32_t j = 0; j < kPageSize; ++j) {
    // With six items a page, page 2 and j = 3 give item 15. The 64-bit product cannot overflow on
    // a large page number, and items outside the list leave their line empty.
    const int64_t item = static_cast<int64_t>(kPageSize) * list_page + j;
    if (item >= 0 && item < static_cast<int64_t>(descriptions.size()))
      message_lines[static_cast<size_t>(j)] = descriptions[static_cast<size_t>(item)];
  }
}
