#pragma once
// The paged catalog lists: what a list holds, and the side-menu labels of its page (six names,
// then "前ページ", "次ページ", "戻る").
#include <cstdint>
#include <string>
#include <vector>

// Which catalog is in force: 0 treasure boxes, 1 traps, 2 treasures, 3 roster monsters,
// 4 treasures held in store.
extern int32_t list_kind;
// The names of the list in force, page by page.
extern std::vector<std::string> page_list;
// The page shown; entry j (0..5) of page p is list item 6p + j.
extern int32_t list_page;

inline constexpr int32_t kListBoxes = 0;
inline constexpr int32_t kListTraps = 1;
inline constexpr int32_t kListTreasures = 2;
inline constexpr int32_t kListMonsters = 3;
inline constexpr int32_t kListHeldTreasures = 4;
inline constexpr int32_t kPageSize = 6;

// How many kinds of catalog 0..2 the trader offers at a story stage (kinds 0..count-1).
int32_t offeredKinds(int32_t kind, int32_t stage);

// Clears the list and fills it with the names of catalog kind 0..4 (other kinds: empty).
void buildCatalogList(std::vector<std::string>& list, int32_t kind);

// Fills side_labels from page_list and list_page.
void setPageLabels();
// The same for any list and page, into nine labels.
void pageLabelsFor(const std::vector<std::string>& list, int32_t page, std::string* labels9);

// List item 6 x list_page + row, as an index; -1 when the row lies outside 0..5.
int32_t listItemOf(int32_t row);
