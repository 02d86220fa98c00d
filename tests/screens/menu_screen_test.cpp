// The common menu screen's message panel, side labels, room panels and dungeon frame.
#include "screens/menu_screen.h"

#include <gtest/gtest.h>

#include <array>

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "screens/dungeon_screen.h"
#include "screens/room_panels.h"
#include "support/town_fixture.h"

namespace {

using MenuScreenTest = TownTest;

// The message panel as drawn with one given line.
TPicture panelWith(const std::string& line) {
  // Builds the expected panel independently of drawMessagePanel: white text of size 17 on black,
  // in the same rectangle. An empty line gives a plain black panel.
  TPicture p(kClientWidth, kClientHeight);
  p.fill(kMessagePanel, kBlack);
  TFont f;
  f.size = 17;
  f.color = kWhite;
  bm_textDraw(line, kMessagePanel, p, f);
  return p;
}

TEST_F(MenuScreenTest, TheMessagePanelShowsLineIPlusOne) {
  const std::array<std::string, 5> lines{sj("＞誰も\rいない"), "one", "two", "three", "four"};
  struct TCase {
    int32_t i;
    std::string shown;
  } cases[] = {{-1, lines[0]}, {3, "four"}, {0, "one"}, {4, ""}, {-2, ""}};
  for (const TCase& c : cases) {
    TPicture p(kClientWidth, kClientHeight);
    p.fill({0, 0, kClientWidth, kClientHeight}, TColor{40, 40, 40});
    drawMessagePanel(p, lines, 4, c.i);
    EXPECT_EQ(p.bytes(), [&] {
      TPicture want = panelWith(c.shown);
      // The four fills paint everything around the panel, which spans x 20 to 771 and y 506 to
      // 605, in the grey of p. Whole pictures are compared, so a single pixel drawn outside the
      // panel fails too.
      want.fill({0, 0, kClientWidth, 506}, TColor{40, 40, 40});
      want.fill({0, 506, 20, kClientHeight}, TColor{40, 40, 40});
      want.fill({772, 506, kClientWidth, kClientHeight}, TColor{40, 40, 40});
      want.fill({20, 606, 772, kClientHeight}, TColor{40, 40, 40});
      return want.bytes();
    }()) << c.i;
  }
}

TEST_F(MenuScreenTest, TheBackgroundDarkensThePanelsAndBlackensTheMessagePanel) {
  TPicture p(kClientWidth, kClientHeight);
  drawMenuBackground(p, 0, 0, TColor{100, 55, 28});
  EXPECT_EQ(p.pixel(5, 5), (TColor{100, 55, 28}));  // the frame
  EXPECT_EQ(p.pixel(10, 560), (TColor{100, 55, 28}));
  EXPECT_EQ(p.pixel(400, 550), kBlack);  // message panel over the background picture
  EXPECT_EQ(p.pixel(400, 10), (TColor{100, 55, 28}));
  // The central panel is the background picture less 190 a channel: dark, never brighter.
  for (const auto& [x, y] : {std::pair{300, 100}, std::pair{600, 300}}) {
    const TColor c = p.pixel(x, y);
    // Even a full channel leaves 255 - 190 = 65, so the limit holds for any background picture.
    EXPECT_LE(c.r, 65);
    EXPECT_LE(c.g, 65);
    EXPECT_LE(c.b, 65);
  }
}

TEST_F(MenuScreenTest, RoomKindsByLearningAndTheirTexts) {
  room_kind_table[2] = {sj("大広間"), sj("広い"), 5, 4, 2, 150, 300};
  // The index is the room kind: -1 means not learned, 0 learned with no builds left, and more is
  // the builds left. Positions count from 1, so the seventh of the unlearned kinds 1, 2, 4, 6, 7,
  // 8, 9 is 9, and an eighth does not exist.
  stock.room_builds = {3, -1, -1, 0, -1, 2, -1, -1, -1, -1};
  EXPECT_EQ(unlearnedKindAt(1), 1);
  EXPECT_EQ(unlearnedKindAt(2), 2);
  EXPECT_EQ(unlearnedKindAt(7), 9);
  EXPECT_EQ(unlearnedKindAt(8), -1);
  EXPECT_EQ(buildableKindAt(1), 0);
  EXPECT_EQ(buildableKindAt(2), 5);  // kind 3 has no builds left
  EXPECT_EQ(buildableKindAt(3), -1);
  hero.money = 77;
  // The kind is still unlearned here, so the build count shown is the 2 of its table record, not
  // the -1 in stock.
  EXPECT_EQ(toUtf8(knowledgeText(2)),
            "大広間\r　　　　値段：300円\rマス目：Ｘ5×Ｙ4\rマス目合計：6\r増設回数：2回\r"
            "増設費用：150\r\r所持金：77");
  // Once the kind is learned, its text shows the stock's 4 builds and drops the price line.
  stock.room_builds[2] = 4;
  EXPECT_EQ(toUtf8(roomKindText(2)),
            "大広間\r\rマス目：Ｘ5×Ｙ4\rマス目合計：6\r増設費用：150\r\r増設回数：4回\r所持金：77");
}

TEST(RoomShape, TwoPixelsACellCentredOnBlack) {
  TPicture p(400, 400);
  p.fill({0, 0, 400, 400}, TColor{1, 2, 3});
  // The black square covers 200 by 200 pixels from (10, 20). Five by four cells make a white shape
  // of 10 by 8, so its offsets are (200 - 10) / 2 = 95 and (200 - 8) / 2 = 96, and the last white
  // pixel lies at 104, 103.
  drawRoomShape(5, 4, 10, p, 20);
  EXPECT_EQ(p.pixel(9, 20), (TColor{1, 2, 3}));
  EXPECT_EQ(p.pixel(10, 20), kBlack);
  EXPECT_EQ(p.pixel(10 + 94, 20 + 100), kBlack);
  EXPECT_EQ(p.pixel(10 + 95, 20 + 96), kWhite);
  EXPECT_EQ(p.pixel(10 + 104, 20 + 103), kWhite);
  EXPECT_EQ(p.pixel(10 + 105, 20 + 100), kBlack);
  EXPECT_EQ(p.pixel(10 + 100, 20 + 104), kBlack);
  EXPECT_EQ(p.pixel(209, 219), kBlack);
  EXPECT_EQ(p.pixel(210, 220), (TColor{1, 2, 3}));
}

TEST(DungeonScreen, FrameAndPanelD) {
  TPicture p(kClientWidth, kClientHeight);
  drawDungeonBackground(p);
  EXPECT_EQ(p.pixel(5, 5), (TColor{130, 130, 130}));
  EXPECT_EQ(p.pixel(100, 100), kBlack);
  EXPECT_EQ(p.pixel(100, 560), kBlack);
  EXPECT_EQ(p.pixel(600, 100), kBlack);
  EXPECT_EQ(p.pixel(600, 550), (TColor{50, 50, 50}));
  EXPECT_EQ(p.pixel(530, 530), (TColor{130, 130, 130}));
  const std::array<std::string, 2> lines{"zero", ""};
  // An odd colour first, so that black afterwards proves the panel was cleared although there was
  // no text to draw.
  p.fill(kDungeonPanelD, TColor{7, 7, 7});
  drawDungeonMessage(p, lines, 1, 0);  // line 1 is empty: panel D only cleared
  EXPECT_EQ(p.pixel(100, 560), kBlack);
}

}  // namespace
