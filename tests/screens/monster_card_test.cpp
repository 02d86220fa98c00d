// Which monster a card shows and what it says.
#include "screens/monster_card.h"

#include <gtest/gtest.h>

#include "gfx/layout.h"
#include "gfx/text_fit.h"
#include "screens/catalog_list.h"
#include "support/town_fixture.h"

namespace {

class MonsterCardTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    hut.capacity = 20;
    // The capacity is raised first so that all nine fit. The kinds alternate between 0 and 1, and
    // a refused monster fails the set-up, since the indices in the tests count on eleven.
    for (int32_t k = 0; k < 9; ++k) ASSERT_TRUE(addMonster(k % 2));
    // Eleven monsters with the new game's two; waiting: 1, 4, 5, 6, 7, 8, 9, 10.
    hut.placed[0] = hut.placed[2] = hut.placed[3] = 1;
    list_page = 0;
  }
};

// A page has six rows, so the entry is list_page * 6 + row. On page 1, row 1 is entry 7 of the
// waiting monsters counted from 0, which is monster 10; row 2 would be entry 8, past the end, and
// gives -1. With all monsters listed, the same row is simply monster 8.
TEST_F(MonsterCardTest, WaitingOnlySkipsPlacedMonsters) {
  EXPECT_EQ(monsterCardIndex(0, true), 1);
  EXPECT_EQ(monsterCardIndex(1, true), 4);
  EXPECT_EQ(monsterCardIndex(5, true), 8);
  list_page = 1;
  EXPECT_EQ(monsterCardIndex(1, true), 10);
  EXPECT_EQ(monsterCardIndex(2, true), -1);
  EXPECT_EQ(monsterCardIndex(2, false), 8);
  list_page = 0;
  EXPECT_EQ(monsterCardIndex(3, false), 3);
  EXPECT_EQ(monsterCardIndex(-1, false), -1);
}

TEST_F(MonsterCardTest, TheCardText) {
  // Nearly every field has a value of its own, so two figures swapped in the text would be
  // noticed. The mark passed as second argument follows the name on the first line.
  TMonsterData m;
  m.name = sj("ポヨン");
  m.level = 3;
  m.hp = 12;
  m.hp_max = 20;
  m.sp = 4;
  m.sp_max = 5;
  m.attack = 7;
  m.defence = 2;
  m.speed = 9;
  m.exp = 31;
  m.size = 1;
  m.friendship = 60;
  m.feed = 6;
  EXPECT_EQ(toUtf8(monsterCardText(m, sj("　：▼配置中"))),
            "ポヨン　：▼配置中\rＬＶ：3\rＨＰ：12/20\rＳＰ：4/5\r攻撃力：7pt\r防御力：2pt\r"
            "素早さ：9pt\r経験値：31pt\r体格：1マス\r友情度：60\r一月のエサ代：6");
}

TEST_F(MonsterCardTest, TheReleaseListEndsWithTheMonsterJustCaught) {
  // The last argument of the draw call below names this record. HP equals its maximum so that the
  // gauge is full and the pixel tested near its right end is red.
  monster_table[5].hp = 10;
  monster_table[5].hp_max = 10;
  monster_table[5].sp_max = 1;
  list_page = 1;
  base_picture.fill({0, 0, kClientWidth, kClientHeight}, TColor{9, 9, 9});
  back_picture.fill({0, 0, kClientWidth, kClientHeight}, TColor{200, 1, 1});
  drawMonsterCard(back_picture, base_picture, 5, false, 5);      // index 11: past the roster
  EXPECT_EQ(back_picture.pixel(258, 36), kBlack);                // the picture frame
  EXPECT_EQ(back_picture.pixel(519, 318), (TColor{255, 0, 0}));  // a full HP gauge
  EXPECT_EQ(back_picture.pixel(250, 480), (TColor{9, 9, 9}));    // restored from base
  EXPECT_EQ(back_picture.pixel(30, 600), kBlack);                // the message panel

  back_picture.fill({0, 0, kClientWidth, kClientHeight}, TColor{200, 1, 1});
  // Row -1 names no entry even though a caught monster is passed, so the centre comes back from
  // base and no frame is drawn.
  drawMonsterCard(back_picture, base_picture, -1, false, 5);
  EXPECT_EQ(back_picture.pixel(258, 36), (TColor{9, 9, 9})) << "no entry: only restored";
}

// Pixels of the rect that are neither of the gauge's two colours.
int32_t foreignPixels(const TPicture& p, TRect r, TColor fill) {
  // Each comparison adds 0 or 1, so a result of 0 means that nothing else was drawn over the
  // gauge.
  int32_t n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x)
      n += p.pixel(x, y) != fill && p.pixel(x, y) != TColor{128, 128, 128};
  return n;
}

// Counts only pixels of exactly this text colour, so the callers ask for more than a minimum and
// not for an exact number.
int32_t inkPixels(const TPicture& p, TRect r) {
  int32_t n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) n += p.pixel(x, y) == TColor{250, 250, 250};
  return n;
}

TEST_F(MonsterCardTest, ShowsItsFeedCostAndNoFigureUnderAGauge) {
  TMonsterData& m = hut.monsters[1];
  // Four digits on both sides make the figures wide, which is when they could run under the gauge.
  // HP and SP stay below their maximum, so the gauges are only partly filled.
  m.hp = m.sp = 5000;
  m.hp_max = m.sp_max = 9999;
  m.feed = 9999;
  base_picture.fill({0, 0, kClientWidth, kClientHeight}, kBlack);
  drawMonsterCard(back_picture, base_picture, 1, false, 0);
  // The eleventh line, "一月のエサ代：9999", below the tenth.
  EXPECT_GT(inkPixels(back_picture, {262, 466, 532, 486}), 100);
  // The gauges hold their two colours only, and the figures beside them show.
  EXPECT_EQ(foreignPixels(back_picture, kMonsterHpGauge, TColor{255, 0, 0}), 0);
  EXPECT_EQ(foreignPixels(back_picture, kMonsterSpGauge, TColor{0, 128, 0}), 0);
  // The rect ends at the gauge's left edge, so only figures that stand clear of the gauge are
  // counted.
  EXPECT_GT(inkPixels(back_picture, {330, 306, kMonsterHpGauge.left, 322}), 100);
  EXPECT_GT(inkPixels(back_picture, {330, 326, kMonsterSpGauge.left, 342}), 100);
  // Monster 1 is not placed in the set-up, so the text with the placed mark, which makes the first
  // line longer, is measured separately here.
  EXPECT_TRUE(!blockCut(monsterCardBlock(m, sj("　：▼配置中"))).cut);
}

}  // namespace
