#include "screens/catalog_list.h"

#include "screens/screen_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

std::vector<std::string> page_list;
int32_t list_kind = 0;
int32_t list_page = 0;

int32_t offeredKinds(int32_t kind, int32_t stage) {
  // Boxes, traps and treasures offered from stages 0, 5, 9, 12 and 15 on.
  static constexpr int32_t kCounts[3][5] = {
      {4, 8, 12, 16, 20},
      {3, 7, 11, 17, 20},
      {2, 4, 6, 8, 10},
  };
  if (kind < 0 || kind > 2) return 0;
  const int32_t band = stage <= 4 ? 0 : stage <= 8 ? 1 : stage <= 11 ? 2 : stage <= 14 ? 3 : 4;
  return kCounts[kind][band];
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
      for (size_t k = 0; k < kStoreKinds; ++k)
        if (stock.items[k] != 0) list.push_back(item_table[k].name);
      break;
    default:
      break;
  }
}

void pageLabelsFor(const std::vector<std::string>& list, int32_t page, std::string* labels9) {
  for (int32_t i = 0; i < 9; ++i) labels9[i].clear();
  const int64_t count = static_cast<int64_t>(list.size());
  if (page > 0) labels9[6] = sj("前ページ");
  if (count - kPageSize * static_cast<int64_t>(page) - 7 >= 0) labels9[7] = sj("次ページ");
  labels9[8] = sj("戻る");
  for (int32_t j = 0; j < kPageSize; ++j) {
    const int64_t item = kPageSize * static_cast<int64_t>(page) + j;
    if (item >= 0 && item < count) labels9[j] = list[static_cast<size_t>(item)];
  }
}

void setPageLabels() { pageLabelsFor(page_list, list_page, side_labels.data()); }

int32_t listItemOf(int32_t row) {
  if (row < 0 || row >= kPageSize) return -1;
  return kPageSize * list_page + row;
}
