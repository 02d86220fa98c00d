// The construction states run on the headless window: what the removal menu shows and offers,
// and the corridor's first pick of a room that has no side left.
#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_cells.h"
#include "dungeon/grid_fixture.h"
#include "dungeon/map_hooks.h"
#include "flow/flow_context.h"
#include "flow/state_table.h"
#include "gfx/layout.h"
#include "input/waits.h"
#include "support/town_fixture.h"

namespace {

class ConstructionStatesTest : public TownTest {
 protected:
  // Room 1 in the middle of floor 0 with a room on each of its four sides.
  void SetUp() override {
    TownTest::SetUp();
    fillCellBounds();  // the map picks' cells, as the start-up fills them
    installFloorMapHooks();
    putRoom(0, 1, 8, 8, 12, 12);
    putRoom(0, 2, 8, 2, 10, 4);
    putRoom(0, 3, 2, 8, 4, 10);
    putRoom(0, 4, 8, 15, 10, 17);
    putRoom(0, 5, 15, 8, 17, 10);
    linkRooms(0, 1, kNorth, 2, kSouth);
    linkRooms(0, 1, kWest, 3, kEast);
    linkRooms(0, 1, kSouth, 4, kNorth);
    linkRooms(0, 1, kEast, 5, kWest);
    rebuildGrid();
  }
  TMainState run(TMainState state, std::deque<TAnswer> answers) {
    answer(std::move(answers));
    return stateEntry(state)->routine(ctx).next;
  }
  static std::vector<std::string> labelsOf(const TWaitState& w) {
    std::vector<std::string> out;
    for (const TWaitTarget& t : w.targets) out.push_back(toUtf8(t.label));
    return out;
  }
  // Label pixels (the white of the side menu's text) in side-menu entry i of the last frame.
  int32_t labelPixels(size_t i) const {
    const std::vector<uint8_t>& f = hp->lastFrame();
    const TRect r = kSideMenuRects[i];
    int32_t n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) {
        const size_t at = (static_cast<size_t>(y) * kClientWidth + static_cast<size_t>(x)) * 3;
        n += f[at] > 240 && f[at + 1] > 240 && f[at + 2] > 240;
      }
    return n;
  }
  TFlowContext ctx;
};

TEST_F(ConstructionStatesTest, TheRemovalMenuShowsEverySideAndOffersOnlyTheLinkedOnes) {
  ctx.construction.room = 2;  // linked on its south side alone
  EXPECT_EQ(run(TMainState::kRemovalMenu, {entry("南側通路を撤去")}),
            TMainState::kConstructionMenu);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(labelsOf(seen[0]),
            (std::vector<std::string>{"南側通路を撤去", "部屋を撤去する", "戻る"}));
  for (size_t i = 0; i < 6; ++i) EXPECT_GT(labelPixels(i), 20) << "label " << i << " drawn";
  EXPECT_EQ(labelPixels(6), 0);
  EXPECT_EQ(roomOf(dungeon, 0, 2).links[kSouth], -1);
  EXPECT_EQ(roomOf(dungeon, 0, 1).links[kNorth], -1);
}

TEST_F(ConstructionStatesTest, ARoomWithNoSideLeftStaysPickedSoTheNextPickPassesOverIt) {
  hero.money = 100;
  ctx.construction.corridor_room = -1;
  EXPECT_EQ(run(TMainState::kCorridorFirst, {pointAt("c10 r10"), anyClick()}),
            TMainState::kCorridorFirst);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(toUtf8(seen[1].text), "この部屋はこれ以上通路を繋げません。(Please Click!!)");
  EXPECT_EQ(ctx.construction.corridor_room, 1);

  // Room 1 again is not taken by the pick; room 2 is.
  EXPECT_EQ(run(TMainState::kCorridorFirst, {pointAt("c10 r10"), pointAt("c9 r3")}),
            TMainState::kCorridorSecond);
  EXPECT_EQ(ctx.construction.corridor_room, 2);
}

}  // namespace
