#pragma once
// What a choice in a paged list's side menu comes to: entries 0..5 name the items of the page
// in force (list_page of screens/catalog_list.h), then the three page entries below.
#include <cstdint>
#include <span>
#include <string>

inline constexpr int32_t kPageBackEntry = 6;  // "前ページ"
inline constexpr int32_t kPageOnEntry = 7;    // "次ページ"
inline constexpr int32_t kListBackEntry = 8;  // "戻る"

struct TListPick {
  enum class What { None, Turned, Back, Item };
  What what = What::None;
  int32_t item = -1;  // the list item of an Item: 6 x page + entry, not checked against the list
};

// Turns list_page for the page entries (never below page 0); a right click (-1) or any other
// value is None.
TListPick pickInList(int32_t choice);

// Hover lines 0..5 from the descriptions of the page's items; the lines past them empty.
void setPageLines(std::span<const std::string> descriptions);
