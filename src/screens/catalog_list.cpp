/*
 * Builds the game's item lists and lays them out in pages on nine menu labels. buildCatalogList
 * fills a list for one kind, setPageLabels shows the current page of page_list in side_labels, and
 * listItemOf turns a clicked row back into a list position. The last two share list_page, so the
 * labels must be set again after the page or the list changes.
 */
#include "screens/catalog_list.h"

#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "text/cp932.h"

std::vector<std::string> page_list;
int32_t list_kind = 0;
int32_t list_page = 0;

int32_t offeredKinds(int32_t kind, int32_t stage) {
  // The bands of state/unlocks.h, which the table checks hold the tables to.
  const TCatalogBand& band = catalogBand(stage);
  switch (kind) {
    case kListBoxes:
      // The band holds the last index on offer, so a last_box of 4 offers 5 kinds.
      return band.last_box + 1;
    case kListTraps:
      return band.last_trap + 1;
    case kListTreasures:
      return band.last_item + 1;
    default:
      return 0;
  }
}

void buildCatalogList(std::vector<std::string>& list, int32_t kind) {
  list.clear();
  switch (kind) {
    case kListBoxes:
      for (int32_t k = 0; k < offeredKinds(kind, hero.stage); ++k)
        list.push_back(box_table[static_cast<size_t>(k)].name);
      break;
    case kListTraps:
      for (int32_t k = 0; k < offeredKinds(kind, hero.stage); ++k)
        list.push_back(trap_table[static_cast<size_t>(k)].name);
      break;
    case kListTreasures:
      for (int32_t k = 0; k < offeredKinds(kind, hero.stage); ++k)
        list.push_back(item_table[static_cast<size_t>(k)].name);
      break;
    case kListMonsters:
      for (int32_t k = 0; k < hut.count && k < kRosterSlots; ++k)
        list.push_back(hut.monsters[static_cast<size_t>(k)].name);
      break;
    case kListHeldTreasures:
      // Kinds with none in stock are skipped, so a position in this list is not an index into
      // item_table.
      for (size_t k = 0; k < kStoreKinds; ++k)
        if (stock.items[k] != 0) list.push_back(item_table[k].name);
      break;
    default:
      break;
  }
}

// labels9 must point to at least nine strings; all nine are cleared first, so rows past the end of
// the list stay blank.
void pageLabelsFor(const std::vector<std::string>& list, int32_t page, std::string* labels9) {
  for (int32_t i = 0; i < 9; ++i) labels9[i].clear();
  const int64_t count = static_cast<int64_t>(list.size());
  if (page > 0) labels9[kPageBackEntry] = sj("前ページ");
  // On page 0 the label appears from 7 entries on. The 64-bit product cannot overflow for a large
  // page number.
  if (count - kPageSize * static_cast<int64_t>(page) - 7 >= 0)
    labels9[kPageOnEntry] = sj("次ページ");
  labels9[kListBackEntry] = sj("戻る");
  for (int32_t j = 0; j < kPageSize; ++j) {
    const int64_t item = kPageSize * static_cast<int64_t>(page) + j;
    if (item >= 0 && item < count) labels9[j] = list[static_cast<size_t>(item)];
  }
}

void setPageLabels() { pageLabelsFor(page_list, list_page, side_labels.data()); }

// Gives -1 for a row outside the page, but does not compare with the list's length: a blank row on
// a short page gives a position past the end, which the caller must check.
int32_t listItemOf(int32_t row) {
  if (row < 0 || row >= kPageSize) return -1;
  return kPageSize * list_page + row;
}
