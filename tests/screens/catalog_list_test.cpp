// What the catalogs list and the labels of their pages.
#include "screens/catalog_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "screens/screen_texts.h"
#include "state/unlocks.h"
#include "support/town_fixture.h"

namespace {

// Fills the three store tables with names that carry their index, so a test can tell from a row's
// text which record it came from.
class CatalogListTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    for (size_t k = 0; k < kStoreKinds; ++k) {
      box_table[k].name = "box" + std::to_string(k);
      trap_table[k].name = "trap" + std::to_string(k);
      item_table[k].name = "item" + std::to_string(k);
    }
  }
  std::vector<std::string> list(int32_t kind) {
    // The list starts with a stale row: buildCatalogList has to replace the contents, also for
    // unknown kinds such as 5 and -1, where the result must be empty.
    std::vector<std::string> l{"left over"};
    buildCatalogList(l, kind);
    return l;
  }
};

TEST_F(CatalogListTest, TheTraderOffersMoreAsTheStoryGoesOn) {
  struct TCase {
    int32_t stage, boxes, traps, treasures;
  } cases[] = {{0, 4, 3, 2},     {4, 4, 3, 2},    {5, 8, 7, 4},    {8, 8, 7, 4},
               {9, 12, 11, 6},   {11, 12, 11, 6}, {12, 16, 17, 8}, {14, 16, 17, 8},
               {15, 20, 20, 10}, {17, 20, 20, 10}};
  for (const TCase& c : cases) {
    hero.stage = c.stage;
    const std::vector<std::string> boxes = list(kListBoxes), traps = list(kListTraps),
                                   treasures = list(kListTreasures);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(c.boxes)) << c.stage;
    ASSERT_EQ(traps.size(), static_cast<size_t>(c.traps)) << c.stage;
    ASSERT_EQ(treasures.size(), static_cast<size_t>(c.treasures)) << c.stage;
    // With 4 boxes offered the last row must be box3: rows follow the table from record 0 without
    // gaps.
    EXPECT_EQ(boxes.back(), "box" + std::to_string(c.boxes - 1));
    EXPECT_EQ(treasures.front(), "item0");
  }
}

// The trader offers the kinds of the stage's band in state/unlocks.h, the bands the table
// checks are held to, and never more than the records those checks ask each table for.
TEST(OfferedKinds, FollowTheBandsTheTableChecksCover) {
  // The extreme values check that stages far outside the story still fall into a band.
  std::vector<int32_t> stages = {INT32_MIN, INT32_MAX};
  for (int32_t stage = -20; stage <= 20; ++stage) stages.push_back(stage);
  for (int32_t stage : stages) {
    const TCatalogBand& band = catalogBand(stage);
    // A band holds the last index on offer, so the count is one more: last index 3 means 4 kinds.
    // The array is indexed by kind below, which needs the box, trap and treasure kinds to be 0, 1
    // and 2 in that order.
    const int32_t offered[3] = {band.last_box + 1, band.last_trap + 1, band.last_item + 1};
    for (int32_t kind : {kListBoxes, kListTraps, kListTreasures}) {
      EXPECT_EQ(offeredKinds(kind, stage), offered[kind]) << "kind " << kind << ", stage " << stage;
      EXPECT_LE(offeredKinds(kind, stage), static_cast<int32_t>(kStoreKinds)) << stage;
    }
    EXPECT_EQ(offeredKinds(kListMonsters, stage), 0) << stage;
    EXPECT_EQ(offeredKinds(-1, stage), 0) << stage;
  }
}

TEST_F(CatalogListTest, RosterAndHeldTreasures) {
  EXPECT_EQ(list(kListMonsters), (std::vector<std::string>{sj("ポヨン"), sj("ツノネズミ")}));
  EXPECT_TRUE(list(kListHeldTreasures).empty());
  // Stocked in the order 7, 2 but expected as 2, 7: the list follows the table's index.
  stock.items[7] = 1;
  stock.items[2] = 1;
  EXPECT_EQ(list(kListHeldTreasures), (std::vector<std::string>{"item2", "item7"}));
  EXPECT_TRUE(list(5).empty());
  EXPECT_TRUE(list(-1).empty());
}

TEST(PageLabels, SixNamesThenThePageEntries) {
  const auto labels = [](size_t count, int32_t page) {
    std::vector<std::string> items;
    for (size_t i = 0; i < count; ++i) items.push_back("n" + std::to_string(i));
    std::array<std::string, 9> l;
    // pageLabelsFor has to write all nine labels; one it skipped would still read stale.
    l.fill("stale");
    pageLabelsFor(items, page, l.data());
    return std::vector<std::string>(l.begin(), l.end());
  };
  const std::string prev = sj("前ページ"), next = sj("次ページ"), back = sj("戻る");
  using L = std::vector<std::string>;
  // Labels 0 to 5 are the page's items, 6 goes back a page, 7 goes on and 8 leaves. Seven items
  // need a second page holding n6 alone, while exactly six must not offer one.
  EXPECT_EQ(labels(7, 0), (L{"n0", "n1", "n2", "n3", "n4", "n5", "", next, back}));
  EXPECT_EQ(labels(7, 1), (L{"n6", "", "", "", "", "", prev, "", back}));
  EXPECT_EQ(labels(6, 0), (L{"n0", "n1", "n2", "n3", "n4", "n5", "", "", back}));
  EXPECT_EQ(labels(13, 1), (L{"n6", "n7", "n8", "n9", "n10", "n11", prev, next, back}));
  EXPECT_EQ(labels(0, 0), (L{"", "", "", "", "", "", "", "", back}));
}

TEST_F(CatalogListTest, SetPageLabelsReadsTheListInForce) {
  page_list = {"a", "b", "c", "d", "e", "f", "g"};
  list_page = 1;
  setPageLabels();
  EXPECT_EQ(side_labels[0], "g");
  EXPECT_EQ(side_labels[6], sj("前ページ"));
  // On page 1 row 0 is item 1 * 6 + 0 = 6, the g. Row 6 is a page entry, so it names no item and
  // gives -1.
  EXPECT_EQ(listItemOf(0), 6);
  EXPECT_EQ(listItemOf(6), -1);
  EXPECT_EQ(listItemOf(-1), -1);
}

}  // namespace
