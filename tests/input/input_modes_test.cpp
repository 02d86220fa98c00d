// The named input modes and their table, as every handler reads them.
#include "input/input_modes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "input/substitute_handlers.h"
#include "input/wait_state.h"
#include "input_fixture.h"

namespace {

using InputModesTest = InputTest;

// A name without a row would be a mode that no handler answers: a WaitChoice in it never ends.
TEST_F(InputModesTest, EveryNamedModeHasItsRow) {
  const int32_t named[] = {
      kModeMessageClick,     kModePlainMenu,        kModeDayMenu,         kModeShopMenu,
      kModeCatalogList,      kModeDestinationList,  kModeMentorServices,  kModeMentorKnowledge,
      kModeConstructionMenu, kModeRoomKindChoice,   kModeRoomRemovalMenu, kModePlacementMenu,
      kModeMonsterPlacement, kModeMonsterOrder,     kModeRosterList,      kModeMonsterList,
      kModePickBuildSite,    kModePickCorridorRoom, kModePickRemovalRoom, kModePickPlacementRoom,
      kModeBattleCommand,    kModeRaidIdle,         kModeRaidPause,
  };
  for (const int32_t mode : named) EXPECT_NE(inputModeRow(mode), nullptr) << mode;
}

// Each mode keeps its own panel: none takes another's place, and the message click has none.
TEST_F(InputModesTest, EveryModeWithASlotKeepsItsOwnPanel) {
  for (const TInputModeRow& row : kInputModeTable)
    setModePanel(row.mode, [&row](int32_t i) { choice_index = row.mode * 1000 + i; });
  for (const TInputModeRow& row : kInputModeTable) {
    const TModePanel& panel = modePanel(row.mode);
    ASSERT_EQ(static_cast<bool>(panel), row.panel_slot) << row.mode;
    if (!panel) continue;
    panel(7);
    EXPECT_EQ(choice_index, row.mode * 1000 + 7);
  }
  EXPECT_FALSE(modePanel(kModeMessageClick));
}

// A screen's panel holds for its wait alone: the mode's earlier panel is back after it.
TEST_F(InputModesTest, AWaitsOwnPanelLastsAsLongAsItsScope) {
  setModePanel(kModeDayMenu, [](int32_t i) { choice_index = 100 + i; });
  {
    const TPanelScope own(kModeDayMenu, [](int32_t i) { choice_index = 200 + i; });
    modePanel(kModeDayMenu)(1);
    EXPECT_EQ(choice_index, 201);
  }
  modePanel(kModeDayMenu)(1);
  EXPECT_EQ(choice_index, 101);
}

// Any value without a row, 998 and 999 among them: releases and moves in every pair change
// nothing but the window's picture on the screen, no panel slot holds a panel for it, and a
// wait in it publishes nothing to click.
TEST_F(InputModesTest, AValueThatIsNoModeDoesNothingAnywhere) {
  std::vector<int32_t> values = {std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(), -1000, -2};
  for (int32_t v = 0; v <= 1000; ++v)
    if (inputModeRow(v) == nullptr) values.push_back(v);

  sideMenu();
  cells();
  cell_ok = true;
  setRoomAtCell([](int32_t) { return 2; });
  int calls = 0;
  setFloorMapRedraw([&] { ++calls; });
  setBattleHoverPanel([&](int32_t) { ++calls; });
  for (const TInputModeRow& row : kInputModeTable)
    setModePanel(row.mode, [&](int32_t) { ++calls; });
  const TPicture before = back_picture;
  const std::pair<int32_t, int32_t> places[] = {{600, 200}, {30, 30}, {5, 5}};
  const TMouseHandlers pairs[] = {windowHandlers(), Tdmb_click::pair(), Tdf3_click::pair()};

  for (const int32_t value : values) {
    setModePanel(value, [&](int32_t) { ++calls; });  // ignored
    for (const TMouseHandlers& pair : pairs) {
      for (const auto& [x, y] : places) {
        for (const TMouseButton b :
             {TMouseButton::Left, TMouseButton::Right, TMouseButton::Middle}) {
          click_result = value;
          choice_index = 77;
          wait_skipped = false;
          pair.up(b, x, y);
          ASSERT_EQ(click_result, value);
          ASSERT_EQ(choice_index, 77) << value;
          ASSERT_FALSE(wait_skipped) << value;
        }
        pair.move(true, x, y);
        ASSERT_EQ(click_result, value);
      }
    }
    ASSERT_FALSE(modePanel(value)) << value;
    EXPECT_EQ(hoverLine(value, 3), 4) << value;
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(back_picture.bytes(), before.bytes());
  for (const THitRect& e : menu_rects) EXPECT_EQ(e.lit, 0);
  for (const THitRect& e : cell_rects) EXPECT_EQ(e.lit, 0);

  for (const int32_t value : {15, 19, 24, 998, 999}) {
    TWaitState seen;
    hp->setSleepHook([&](uint32_t) {
      seen = currentWait();
      click_result = kClickChosen + 1;  // nothing would end the wait otherwise
    });
    ASSERT_TRUE(WaitChoice(value));
    EXPECT_EQ(seen.kind, TWaitKind::None) << value;
    EXPECT_EQ(seen.mode, value);
    EXPECT_TRUE(seen.targets.empty()) << value;
  }
  hp->setSleepHook({});
}

}  // namespace
