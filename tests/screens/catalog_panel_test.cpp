// What the catalog panels say about each kind of entry.
#include "screens/catalog_panel.h"

#include <gtest/gtest.h>

#include "screens/catalog_list.h"
#include "support/town_fixture.h"

namespace {

class CatalogPanelTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // The 255 marks a box without a trap of its own: its panel says なし and leaves out the
    // difficulty and damage lines.
    box_table[0] = {sj("木箱"), sj("ただの箱"), 90, 255, 0, 0, 40};
    // The chance is kept in an unsigned byte, so -20 is stored as 236 and has to be read back as
    // signed to show as -20%.
    box_table[1] = {sj("罠箱"), sj("針の箱"), 70, static_cast<uint8_t>(-20), 12, 8, 150};
    trap_table[0] = {sj("落とし穴"), sj("深い穴"), 3, 60, 15, 20, 80};
    // Speed (4) stands before defence (5) in the record, while the panel shows defence first. The
    // price of 1205 is chosen so that a tenth of it does not come out even.
    item_table[5] = {sj("銀の指輪"), sj("光る指輪"), 1, 2, 3, 4, 5, 30, 1205};
    hero.money = 300;
  }
  // The list goes into the shared page_list, and the entry at position s is then looked up by its
  // name. Names must be in CP932 like those in the tables.
  TCatalogPanel panelOf(int32_t kind, std::vector<std::string> list, int32_t s = 0) {
    page_list = std::move(list);
    return catalogPanelFor(kind, s);
  }
};

TEST_F(CatalogPanelTest, BoxesWithAndWithoutTheirOwnTrap) {
  stock.boxes[0] = 2;
  TCatalogPanel p = panelOf(kListBoxes, {sj("木箱")});
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.pack, "\\data\\pic_box.dat");
  EXPECT_EQ(p.picture, 0);
  EXPECT_EQ(toUtf8(p.price), "40円");
  EXPECT_EQ(toUtf8(p.properties),
            "性能\r発見される割合：90%\rトラップの発動：なし\r\r所持個数：2個\r所持金：300円");
  EXPECT_EQ(p.message, sj("ただの箱"));

  // The second entry is picked by position 1. Only box 0 was put in stock, so this panel shows a
  // count of 0.
  p = panelOf(kListBoxes, {sj("木箱"), sj("罠箱")}, 1);
  EXPECT_EQ(p.picture, 1);
  EXPECT_EQ(toUtf8(p.properties),
            "性能\r発見される割合：70%\rトラップの発動率：-20%\r回避難易度：12pt\r"
            "ダメージ：8Hits\r\r所持個数：0個\r所持金：300円");
}

TEST_F(CatalogPanelTest, TrapProperties) {
  stock.traps[0] = 9;
  const TCatalogPanel p = panelOf(kListTraps, {sj("落とし穴")});
  EXPECT_EQ(toUtf8(p.properties),
            "性能\r発動回数：3回\rトラップの発動率：60%\r回避難易度：15pt\rダメージ：20Hits\r\r"
            "所持個数：9個\r所持金：300円");
}

TEST_F(CatalogPanelTest, TreasureHoldingInStoreWornOnShowOrNot) {
  // Builds the panel anew on each call, so changes to the shared state between calls show, and
  // cuts out the holding line from its label up to the next \r.
  const auto holding = [&] {
    const std::string t = toUtf8(panelOf(kListTreasures, {sj("銀の指輪")}).properties);
    const size_t at = t.find("所持状況：");
    return t.substr(at, t.find('\r', at) - at);
  };
  EXPECT_EQ(
      toUtf8(panelOf(kListTreasures, {sj("銀の指輪")}).properties),
      "性能\rＨＰ補正：1pt\rＳＰ補正：2pt\rＡＴＣ補正：3pt\rＤＥＦ補正：5pt\rＳＰＤ補正：4pt\r"
      "評価値：30pt\r\r所持状況：持っていない\r所持金：300円");
  // The states below are added without undoing the earlier ones, so the order of precedence is
  // tested too: worn wins over on show, and in store wins over both.
  dungeon.rooms[0][0].box = 0;
  dungeon.rooms[0][0].treasure = 5;
  EXPECT_EQ(holding(), "所持状況：配置中");
  hero.equipped = 5;
  EXPECT_EQ(holding(), "所持状況：ロスカル装備中");
  stock.items[5] = 1;
  EXPECT_EQ(holding(), "所持状況：持っている");
}

TEST_F(CatalogPanelTest, MonstersAndHeldTreasuresShowTheirSalePrice) {
  // The picture number 3 differs from the list position 1, so the test shows that the picture
  // comes from the monster's own record.
  TMonsterData& m = hut.monsters[1];
  m.picture = 3;
  m.level = 5;
  m.size = 2;
  m.friendship = 101;
  hut.placed[1] = 1;
  const TCatalogPanel p = panelOf(kListMonsters, {sj("ポヨン"), sj("ツノネズミ")}, 1);
  EXPECT_TRUE(p.monster);
  EXPECT_EQ(p.pack, "\\data\\pic_mons.dat");
  EXPECT_EQ(p.picture, 3);
  EXPECT_EQ(toUtf8(p.properties), "ツノネズミ\r状態：配置中\rＬＶ：　5\r友情度：101\r\r売値：200");

  stock.items[5] = 1;
  const TCatalogPanel h = panelOf(kListHeldTreasures, {sj("銀の指輪")});
  EXPECT_EQ(h.picture, 5);
  // The sale price is a tenth of the item's price, rounded down: 1205 gives 120.
  EXPECT_EQ(toUtf8(h.price), "売値：120円");
  EXPECT_EQ(toUtf8(h.properties), "所持金：300円");
  EXPECT_TRUE(h.message.empty());
}

// The three cases are a name that is in no table, a position past the end of a list of one, and a
// list kind of 7 with a name that would be found among the boxes.
TEST_F(CatalogPanelTest, AnItemThatNamesNoRecordLeavesThePanelEmpty) {
  EXPECT_FALSE(panelOf(kListBoxes, {sj("どこにもない箱")}).found);
  EXPECT_FALSE(panelOf(kListBoxes, {sj("木箱")}, 1).found);
  EXPECT_FALSE(panelOf(7, {sj("木箱")}).found);
}

TEST_F(CatalogPanelTest, TheHoverPanelRestoresTheCentreAndDrawsThePicture) {
  page_list = {sj("木箱")};
  list_page = 0;
  // Base and back get different colours, so a pixel tells whether it was restored from base, drawn
  // on, or left as it was.
  base_picture.fill({0, 0, kClientWidth, kClientHeight}, TColor{9, 9, 9});
  back_picture.fill({0, 0, kClientWidth, kClientHeight}, TColor{200, 1, 1});
  drawCatalogPanel(back_picture, base_picture, kListBoxes, 6);  // a page entry: empty panel
  EXPECT_EQ(back_picture.pixel(250, 300), (TColor{9, 9, 9}));
  EXPECT_EQ(back_picture.pixel(30, 600), kBlack);
  EXPECT_EQ(back_picture.pixel(600, 300), (TColor{200, 1, 1}));  // the side menu is left alone

  drawCatalogPanel(back_picture, base_picture, kListBoxes, 0);
  EXPECT_EQ(back_picture.pixel(258, 36), kBlack);  // the picture frame
  // The game's own box picture lies at (262, 40): not the frame's black everywhere.
  bool drawn = false;
  // Both loops stop at the first pixel that is not black, which is enough to show that a picture
  // was drawn inside the frame.
  for (int32_t y = 40; y < 140 && !drawn; ++y)
    for (int32_t x = 262; x < 362 && !drawn; ++x) drawn = back_picture.pixel(x, y) != kBlack;
  EXPECT_TRUE(drawn);
}

}  // namespace
