// Continuing a saved game from the title: a grid that disagrees with its rooms is laid out
// again from the rooms, once, with a line on stderr; a broken save shows its box and the slots
// come again.
#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/grid_agreement.h"
#include "dungeon/grid_fixture.h"
#include "flow/flow_context.h"
#include "flow/title/title_states.h"
#include "platform/game_folders.h"
#include "state/save_file.h"
#include "support/town_fixture.h"

namespace {

using ContinueLoadTest = TownTest;

TEST_F(ContinueLoadTest, AStaleGridIsLaidOutAgainFromTheRooms) {
  putRoom(0, 1, 7, 1, 11, 5);
  linkRooms(0, 0, kNorth, 1, kNorth);
  rebuildGrid();
  const TDungeon good = dungeon;
  dungeon.cell(0, 9, 0) = kCellRock;  // a corridor cell gone: the raid would walk into rock
  dungeon.cell(1, 4, 4) = kCellWall;
  ASSERT_TRUE(saveGame(saveSlotPath(saveFolder(), 1)));
  newGame();

  TFlowContext ctx;
  answer({pick(1)});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stateContinue(ctx).next, TMainState::kStoryCheck);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(dungeon, good);
  EXPECT_NE(err.find("save1.dat: 2 cells of the grids disagreed with the rooms"), std::string::npos)
      << err;
  EXPECT_EQ(err.find("disagreed", err.find("disagreed") + 1), std::string::npos) << "said once";

  // A grid that agrees is left as it is, without a word.
  ASSERT_TRUE(saveGame(saveSlotPath(saveFolder(), 2)));
  answer({pick(2)});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stateContinue(ctx).next, TMainState::kStoryCheck);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(rebuildStaleGrids(dungeon), 0);
}

TEST_F(ContinueLoadTest, ABrokenSaveShowsItsBoxAndTheSlotsAgain) {
  std::vector<uint8_t> image = saveImage();
  image[kSaveDungeonOffset + TDungeon::kSize - 4] = 3;  // a fourth floor shown
  ASSERT_TRUE(writeFileAtomic(hostPath(saveSlotPath(saveFolder(), 0)), image));
  hero.money = 1234;

  TFlowContext ctx;
  answer({pick(0)});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(stateContinue(ctx).next, TMainState::kContinue);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(hp->messages().size(), 1u);
  EXPECT_EQ(hp->messages()[0].text_utf8.rfind("セーブデータが壊れているため読み込めません。", 0),
            0u);
  EXPECT_NE(err.find("save0.dat: current floor 3 out of range"), std::string::npos) << err;
  EXPECT_EQ(hero.money, 1234);
}

}  // namespace
