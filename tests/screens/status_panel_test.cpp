// The day's status text and the bar of tomorrow's visitors.
#include "screens/status_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/layout.h"
#include "support/town_fixture.h"

namespace {

using StatusPanelTest = TownTest;

// Splits the text at its carriage returns and turns each line into UTF-8 for comparison. Only
// closed lines are collected: for a text ending without a break, start stays short of the size and
// the check after the loop fails, so an unclosed last line cannot go unnoticed.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t cr; (cr = text.find('\r', start)) != std::string::npos; start = cr + 1)
    lines.push_back(toUtf8(text.substr(start, cr - start)));
  EXPECT_EQ(start, text.size()) << "the last line ends with a line break too";
  return lines;
}

TEST_F(StatusPanelTest, TheTextShowsTheHeroAndTheDungeon) {
  hero.day = 7;
  hero.hp = 30;
  // Bonuses are added to the maximum for HP, 45 + 5 = 50, and likewise for SP, but are shown apart
  // for attack, as 10 + (3).
  hero.hp_max = 45;
  hero.hp_bonus = 5;
  hero.sp = 2;
  hero.sp_bonus = 1;
  hero.attack_bonus = 3;
  hero.exp = 42;
  hero.money = 1234;
  hero.reputation = 17;
  hero.anger = 9;
  item_table[4].name = sj("銀の指輪");
  // A treasure laid out in the dungeon adds its rating to the shop's reputation, shown as 17+25.
  item_table[4].rating = 25;
  dungeon.rooms[0][0].box = 0;
  dungeon.rooms[0][0].treasure = 4;
  const std::vector<std::string> want{"　聖暦920年2月3日",
                                      "",
                                      "ロスカル・ノア",
                                      "LV : 1",
                                      "HP : 30/50",
                                      "SP : 2/5",
                                      "攻撃力 : 10 + (3)",
                                      "防御力 : 10 + (0)",
                                      "素早さ : 10 + (0)",
                                      "経験値 : 42 / 100",
                                      "",
                                      "装備品 : なし",
                                      "所持金 : 1234円",
                                      "",
                                      "ダンジョンのステータス",
                                      "お店の評判 : 17+25",
                                      "魔王の怒り : 9"};
  EXPECT_EQ(linesOf(statusText()), want);

  hero.equipped = 4;
  EXPECT_EQ(linesOf(statusText())[11], "装備品 : 銀の指輪");
}

TEST_F(StatusPanelTest, BarSegmentsFollowTheOdds) {
  using S = std::vector<TBarSegment>;
  const TColor navy{0, 0, 128}, green{0, 128, 0}, red{255, 0, 0}, blue{0, 0, 255};
  // No guest stage, no fame: 80 % green, 10 % red, 10 % blue.
  EXPECT_EQ(visitorBarSegments(),
            (S{{green, 0, sj("魔")}, {red, 208, sj("盗")}, {blue, 234, sj("冒")}}));
  // Fame 1000: 10 %, 45 %, 45 %.
  hero.reputation = 1000;
  // Green now takes 10 %, so red starts at 26, and blue at 10 + 45 = 55 %, which is 143.
  EXPECT_EQ(visitorBarSegments(),
            (S{{green, 0, sj("魔")}, {red, 26, sj("盗")}, {blue, 143, sj("冒")}}));
  // A guest stage with fame 21: guests half the bar, then 30 %, 10 %, 10 %.
  hero.stage = 4;
  hero.reputation = 21;
  // The guests push the others along: green starts at 50 %, 130, and red at 50 + 30 = 80 %, 208.
  EXPECT_EQ(visitorBarSegments(), (S{{navy, 0, sj("ゲスト")},
                                     {green, 130, sj("魔")},
                                     {red, 208, sj("盗")},
                                     {blue, 234, sj("冒")}}));
}

// The whole bar is 260 pixels wide, 2.6 for each per cent. Multiples of 5 land on whole pixels, 5
// % being 13, while 1 % has to be rounded from 2.6 to 3.
TEST(BarX, SharesRoundHalvesToEven) {
  EXPECT_EQ(barX(0), 0);
  EXPECT_EQ(barX(50), 130);
  EXPECT_EQ(barX(80), 208);
  EXPECT_EQ(barX(5), 13);  // 13.0
  EXPECT_EQ(barX(15), 39);
  EXPECT_EQ(barX(25), 65);
  EXPECT_EQ(barX(35), 91);
  EXPECT_EQ(barX(1), 3);  // 2.6
  EXPECT_EQ(barX(100), 260);
}

TEST_F(StatusPanelTest, TheBarIsDrawnUnderTheText) {
  TPicture p(kClientWidth, kClientHeight);
  drawStatusPanel(p);
  // Below the labels, the segment colours change exactly at their starts.
  const int32_t y = kVisitorBarY + 33;
  // With the fixture's odds of 80, 10 and 10 %, each colour is checked on its last pixel and the
  // next on its first. Blue ends at 259, so the pixel at 260 must already be background.
  EXPECT_EQ(p.pixel(kVisitorBarX + 207, y), (TColor{0, 128, 0}));
  EXPECT_EQ(p.pixel(kVisitorBarX + 208, y), (TColor{255, 0, 0}));
  EXPECT_EQ(p.pixel(kVisitorBarX + 233, y), (TColor{255, 0, 0}));
  EXPECT_EQ(p.pixel(kVisitorBarX + 234, y), (TColor{0, 0, 255}));
  EXPECT_EQ(p.pixel(kVisitorBarX + 259, y), (TColor{0, 0, 255}));
  EXPECT_EQ(p.pixel(kVisitorBarX + 260, y), kBlack);
}

}  // namespace
