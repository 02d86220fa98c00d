/*
 * Calls the mouse handlers directly, without a waiting loop, and checks how the current mode
 * steers them. Each test fills a table of rectangles, puts a mode into click_result, and sends one
 * move or release. A release that is taken overwrites click_result with the outcome and stores the
 * entry or cell in choice_index, so the mode has to be set again before the next call. Moves are
 * judged by the highlight, by the argument their panel receives, by the pixels of back_picture,
 * and by the number of presents.
 */
#include <gtest/gtest.h>

#include <vector>

#include "input/substitute_handlers.h"
#include "input_fixture.h"
#include "text/cp932.h"

namespace {

using WindowHandlersTest = InputTest;

constexpr int32_t kEntry3X = 600, kEntry3Y = 200;  // inside side-menu entry 3

TEST_F(WindowHandlersTest, MenuModesHighlightThenDrawTheirPanel) {
  for (int32_t mode = 0; mode <= 14; ++mode) {
    // Starts a new headless game for each mode. This replaces hp, so the present count has to be
    // read after it.
    SetUp();
    sideMenu();
    std::vector<int32_t> seen;
    setModePanel(mode, [&](int32_t i) { seen.push_back(i); });
    click_result = mode;
    const uint64_t presents = hp->presentCount();
    FormMouseMove(true, kEntry3X, kEntry3Y);
    // This move lies outside every entry and does not come from the window: the panel still runs,
    // with -1, and the highlight goes out, but nothing is presented.
    FormMouseMove(false, 10, 10);
    EXPECT_EQ(seen, (std::vector<int32_t>{3, -1})) << mode;
    EXPECT_EQ(menu_rects[3].lit, 0) << mode;
    EXPECT_EQ(hp->presentCount() - presents, 1u) << "only the window's own move presents";
  }
}

TEST_F(WindowHandlersTest, AModeWithoutItsPanelOnlyHighlights) {
  sideMenu();
  click_result = 5;
  FormMouseMove(true, kEntry3X, kEntry3Y);
  EXPECT_EQ(menu_rects[3].lit, 1);
  EXPECT_EQ(hp->lastFrame(), back_picture.bytes());
}

TEST_F(WindowHandlersTest, TheRemovalMenuPutsTheMapBackBeforeItsPanel) {
  sideMenu();
  base_picture.fill({0, 0, 792, 616}, {9, 9, 9});
  bool map_clean = false;
  // The pixel is read inside the panel callback, so the test proves the order: the map is already
  // restored when the panel starts to draw.
  setModePanel(9, [&](int32_t) { map_clean = back_picture.pixel(100, 100) == TColor{9, 9, 9}; });
  click_result = 9;
  FormMouseMove(true, kEntry3X, kEntry3Y);
  EXPECT_TRUE(map_clean);
  EXPECT_NE(back_picture.pixel(14, 14), (TColor{9, 9, 9}));  // outside the map area: untouched
  EXPECT_NE(back_picture.pixel(525, 525), (TColor{9, 9, 9}));
}

TEST_F(WindowHandlersTest, ModesThatNoRowNamesOnlyPresent) {
  sideMenu();
  for (const int32_t mode : {15, 19, 998, 999}) {
    click_result = mode;
    const uint64_t presents = hp->presentCount();
    FormMouseMove(true, kEntry3X, kEntry3Y);
    FormMouseUp(TMouseButton::Left, kEntry3X, kEntry3Y);
    FormMouseUp(TMouseButton::Right, kEntry3X, kEntry3Y);
    EXPECT_EQ(menu_rects[3].lit, 0) << mode;
    EXPECT_EQ(click_result, mode);
    // One move and two releases add up to a single present, so the releases show nothing.
    EXPECT_EQ(hp->presentCount() - presents, 1u);
  }
  // Mode 0 would highlight the entry, so the missing highlight and present come from running being
  // false.
  running = false;
  click_result = 0;
  const uint64_t presents = hp->presentCount();
  FormMouseMove(true, kEntry3X, kEntry3Y);
  EXPECT_EQ(menu_rects[3].lit, 0);
  EXPECT_EQ(hp->presentCount(), presents);
}

TEST_F(WindowHandlersTest, MapPicksTakeOnlyTheCellsTheirModeAllows) {
  struct Case {
    int32_t mode;
    bool cell_ok;
    int32_t room, corridor;
    int32_t x, y;
    bool chosen;
  };
  // Mode 20 needs cell_ok. Mode 21 needs it too, and a room other than corridor_room. Modes 22 and
  // 23 ignore cell_ok and need a room, where room 0 counts as one and -1 means none. Cell 0 spans
  // (21, 21) to (45, 45) with its edges inside, so (45, 45) still picks it.
  const Case cases[] = {
      {20, true, -1, -1, 30, 30, true},  {20, false, -1, -1, 30, 30, false},
      {20, true, -1, -1, 10, 10, false}, {21, true, 3, -1, 30, 30, true},
      {21, true, 3, 3, 30, 30, false},   {21, false, 3, -1, 30, 30, false},
      {22, false, 0, -1, 30, 30, true},  {22, true, -1, -1, 30, 30, false},
      {23, false, 5, 5, 45, 45, true},   {23, true, -1, -1, 30, 30, false},
  };
  for (const Case& c : cases) {
    cells();
    cell_ok = c.cell_ok;
    corridor_room = c.corridor;
    setRoomAtCell([&](int32_t) { return c.room; });
    click_result = c.mode;
    choice_index = 77;
    FormMouseUp(TMouseButton::Left, c.x, c.y);
    EXPECT_EQ(click_result, c.chosen ? 999 : c.mode) << "mode " << c.mode;
    EXPECT_EQ(choice_index, c.chosen ? 0 : 77) << "mode " << c.mode;
  }
}

TEST_F(WindowHandlersTest, ARightClickOnTheMapCancelsThePick) {
  for (int32_t mode = 20; mode <= 23; ++mode) {
    cells();
    int redraws = 0;
    setFloorMapRedraw([&] { ++redraws; });
    click_result = mode;
    FormMouseUp(TMouseButton::Right, 30, 30);
    // A cancelled map pick ends with 999 and choice -1, unlike a side menu, which reports 998.
    EXPECT_EQ(click_result, 999);
    EXPECT_EQ(choice_index, -1);
    EXPECT_EQ(redraws, mode == 20 ? 0 : 1) << mode;
  }
}

TEST_F(WindowHandlersTest, MapHoversCallTheirPanelWhereTheModeSaysSo) {
  cells();
  base_picture.fill({0, 0, 792, 616}, {9, 9, 9});
  // Cell 0, under (30, 30), belongs to room 4, which is also the corridor's room; the cell under
  // (60, 30) has no room. In mode 21 this makes cell 0 the one that shows no panel, and in mode 23
  // the only one that does.
  setRoomAtCell([](int32_t cell) { return cell == 0 ? 4 : -1; });
  corridor_room = 4;
  struct Case {
    int32_t mode, x, y;
    bool panel, map_restored;
  };
  for (const Case c :
       {Case{20, 30, 30, true, false}, Case{20, 5, 5, true, false}, Case{21, 30, 30, false, true},
        Case{21, 60, 30, true, true}, Case{22, 60, 30, true, false}, Case{23, 30, 30, true, true},
        Case{23, 60, 30, false, true}}) {
    // Painted afresh for each case, or a map restored by an earlier case would still show at (300,
    // 300).
    paintPattern(back_picture);
    // -1 is a real argument, passed when the pointer is over no cell, so a different value has to
    // stand for a panel that was not called.
    int32_t seen = -99;
    setModePanel(c.mode, [&](int32_t i) { seen = i; });
    click_result = c.mode;
    FormMouseMove(true, c.x, c.y);
    EXPECT_EQ(seen != -99, c.panel) << c.mode << " at " << c.x;
    if (c.panel) {
      EXPECT_EQ(seen, ClickRect(c.x, c.y, cell_rects.data(), 399));
    }
    EXPECT_EQ(back_picture.pixel(300, 300) == (TColor{9, 9, 9}), c.map_restored) << c.mode;
    for (const THitRect& e : cell_rects) ASSERT_EQ(e.lit, 0);  // the map is never inverted
  }
}

TEST_F(WindowHandlersTest, LinePanelsPickTheirModesLine) {
  struct Case {
    int32_t mode, i, line;
  };
  for (const Case c : {Case{1, -1, 0}, Case{1, 3, 4}, Case{7, 8, 9}, Case{4, 0, 0}, Case{4, 6, 6},
                       Case{4, 7, 8}, Case{4, -1, 8}}) {
    EXPECT_EQ(hoverLine(c.mode, c.i), c.line) << c.mode << " " << c.i;
  }
  std::vector<std::string> drawn;
  const TModePanel panel =
      linePanel(1, {"zero", "one"}, [&](const std::string& s) { drawn.push_back(s); });
  panel(-1);
  panel(0);
  panel(5);  // beyond the table: nothing
  EXPECT_EQ(drawn, (std::vector<std::string>{"zero", "one"}));
}

TEST_F(WindowHandlersTest, BattleAndRaidPairsTakeAnyButtonAndPlayNoSound) {
  struct Case {
    int32_t mode;
    TMouseButton button;
    int32_t x, y;
    int32_t result, choice;
  };
  // In mode -1 these pairs store choice 0 for every button, where the window's own pair tells the
  // buttons apart. Modes 0 and 6 have no meaning here, so even a click on an entry leaves the mode
  // and the marker 77 alone.
  const Case cases[] = {
      {-1, TMouseButton::Left, 5, 5, 999, 0},
      {-1, TMouseButton::Right, 5, 5, 999, 0},
      {-1, TMouseButton::Middle, 5, 5, 999, 0},
      {1, TMouseButton::Right, kEntry3X, kEntry3Y, 999, 3},
      {4, TMouseButton::Left, kEntry3X, kEntry3Y, 999, 3},
      {2, TMouseButton::Left, 5, 5, 2, 77},
      {0, TMouseButton::Left, kEntry3X, kEntry3Y, 0, 77},
      {6, TMouseButton::Left, kEntry3X, kEntry3Y, 6, 77},
  };
  for (const bool raid : {false, true}) {
    const TMouseHandlers pair = raid ? Tdf3_click::pair() : Tdmb_click::pair();
    for (const Case& c : cases) {
      sideMenu();
      click_result = c.mode;
      choice_index = 77;
      pair.up(c.button, c.x, c.y);
      EXPECT_EQ(click_result, c.result) << (raid ? "raid" : "battle") << " mode " << c.mode;
      EXPECT_EQ(choice_index, c.choice) << (raid ? "raid" : "battle") << " mode " << c.mode;
    }
  }
  // Mode 5 only means something to the raid: its message pause, cut short by a click.
  click_result = 5;
  wait_skipped = false;
  Tdmb_click::pair().up(TMouseButton::Left, 5, 5);
  EXPECT_EQ(click_result, 5);
  Tdf3_click::pair().up(TMouseButton::Left, 5, 5);
  EXPECT_TRUE(wait_skipped);
  EXPECT_EQ(click_result, 999);
  EXPECT_EQ(choice_index, 0);
}

TEST_F(WindowHandlersTest, BattleHoverShowsItsPanelAndTheRaidMoveDoesNothing) {
  sideMenu();
  int32_t seen = -99;
  setBattleHoverPanel([&](int32_t i) { seen = i; });
  click_result = 1;
  uint64_t presents = hp->presentCount();
  Tdmb_click::pair().move(true, kEntry3X, kEntry3Y);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(menu_rects[3].lit, 1);
  EXPECT_EQ(hp->presentCount() - presents, 1u);

  // Entry 3 is still lit from the battle move. A raid move that handled hovering would put it out
  // at (10, 10) and change the picture, so equal bytes show that it does nothing.
  click_result = 1;
  presents = hp->presentCount();
  const TPicture before = back_picture;
  Tdf3_click::pair().move(true, 10, 10);
  EXPECT_EQ(hp->presentCount(), presents);
  EXPECT_EQ(back_picture.bytes(), before.bytes());
}

}  // namespace
