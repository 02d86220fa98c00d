// The story check: its stage table, the order of its checks and the ending's new cycle.
#include "flow/story/story_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "state/save_file.h"
#include "state/save_slots.h"
#include "support/town_fixture.h"

namespace {

// Runs storyCheck on the shared game state with a recorder in place of real scenes, so a test can
// compare the labels asked for, the next main state and the changes in hero. The state is global,
// so a test with several cases calls newGame before each of them.
class StoryCheckTest : public TownTest {
 protected:
  // Plays nothing: records the labels in UTF-8 and gives the scene's result in $num0.
  TStoryServices recorder(int32_t result = 0, int32_t slot = 1) {
    // Returning true says the window is still open; false would make storyCheck stop with nullopt.
    // The ending reads its answer from $num0: 0 takes the new cycle, 1 declines it.
    return {[this, result](const std::string& label) {
              played.push_back(toUtf8(label));
              scene_vars.num[0] = result;
              return true;
            },
            [slot] { return slot; }};
  }
  // The room gets box 0 along with the treasure, since a treasure on show lies in a room's box.
  void placeTreasure(int32_t t) {
    dungeon.rooms[0][0].box = 0;
    dungeon.rooms[0][0].treasure = static_cast<uint8_t>(t);
  }
  std::vector<std::string> played;
};

// Each row is one pass from a fresh game. Several rows sit on either side of a limit: at stage 2,
// reputation 19 plays nothing and 20 plays story1-1. Stage 4 needs both reputation 60 and 150
// guest points and then sets the points back to 0, while stage 5 leaves its 7 alone. Stages 7 and
// 15 stay put even at 999.
TEST_F(StoryCheckTest, TheStageTable) {
  struct TCase {
    int32_t stage, reputation, guest_points;
    bool chart_on_show, stone_on_show, stone_in_store;
    std::vector<std::string> scenes;
    int32_t next_stage, guest_points_after;
  } cases[] = {
      {0, 0, 0, false, false, false, {"プロローグ"}, 1, 0},
      {1, 0, 0, false, false, false, {}, 2, 0},
      {2, 19, 0, false, false, false, {}, 2, 0},
      {2, 20, 0, false, false, false, {"story1-1"}, 3, 0},
      {3, 40, 0, false, false, false, {"story1-2"}, 4, 0},
      {4, 60, 149, false, false, false, {}, 4, 149},
      {4, 59, 150, false, false, false, {}, 4, 150},
      {4, 60, 150, false, false, false, {"story1-3"}, 5, 0},
      {5, 90, 7, false, false, false, {"story2-1"}, 6, 7},
      {6, 159, 0, true, false, false, {"サイド0"}, 6, 0},
      {6, 160, 0, false, false, false, {"サイド0"}, 6, 0},
      {6, 160, 0, true, false, false, {"サイド0", "story2-2"}, 7, 0},
      {7, 999, 999, true, true, true, {}, 7, 999},
      {8, 0, 300, false, false, false, {"story2-3"}, 9, 0},
      {9, 200, 0, false, false, false, {"story3-1"}, 10, 0},
      {10, 230, 0, false, false, false, {"story3-2"}, 11, 0},
      {11, 0, 400, false, false, false, {"story3-3"}, 12, 0},
      {12, 350, 0, false, false, false, {"story4-1"}, 13, 0},
      {13, 400, 0, false, false, true, {"サイド1"}, 13, 0},  // in store is not on show
      {13, 400, 0, false, true, false, {"サイド1", "story4-2"}, 14, 0},
      {14, 0, 5, false, false, false, {}, 14, 5},
      {14, 0, 5, false, false, true, {"story4-3"}, 15, 0},
      {14, 0, 5, false, true, false, {"story4-3"}, 15, 0},
      {15, 999, 999, false, false, false, {}, 15, 999},
  };
  for (const TCase& c : cases) {
    newGame();
    played.clear();
    hero.stage = c.stage;
    hero.reputation = c.reputation;
    hero.guest_points = c.guest_points;
    // Treasure 13 is the chart stage 6 waits for, 18 the stone. Stage 13 wants the stone on show,
    // while stage 14 also accepts it from the store.
    if (c.chart_on_show) placeTreasure(13);
    if (c.stone_on_show) placeTreasure(18);
    if (c.stone_in_store) stock.items[18] = 1;
    EXPECT_EQ(storyCheck(recorder()), TMainState::kDayStatus) << "stage " << c.stage;
    EXPECT_EQ(played, c.scenes) << "stage " << c.stage;
    EXPECT_EQ(hero.stage, c.next_stage) << "stage " << c.stage;
    EXPECT_EQ(hero.guest_points, c.guest_points_after) << "stage " << c.stage;
  }
}

TEST_F(StoryCheckTest, OneStoryScenePerPassAndTheSideSceneOnlyOnce) {
  hero.reputation = 999;
  hero.guest_points = 999;
  storyCheck(recorder());  // the prologue
  storyCheck(recorder());  // stage 1, no scene
  // Reputation 999 meets the limit of stage 3 as well, yet this pass ends after story1-1.
  storyCheck(recorder());
  EXPECT_EQ(played, (std::vector<std::string>{"プロローグ", "story1-1"}));
  EXPECT_EQ(hero.stage, 3);

  hero.stage = 6;
  played.clear();
  // With no chart on show stage 6 cannot move on, so only the side scene is due, and side_seen[0]
  // keeps the second pass silent.
  storyCheck(recorder());
  storyCheck(recorder());
  EXPECT_EQ(played, (std::vector<std::string>{"サイド0"}));
  EXPECT_EQ(hero.side_seen[0], 1);
}

// Anger is tested before money, and both before the stage: anger 100 with money -1 gives the first
// game over, 99 with -1 the second instead of the prologue, and 150 at stage 16 comes ahead of the
// ending.
TEST_F(StoryCheckTest, GameOversComeFirstAndInTheirOrder) {
  struct TCase {
    int32_t anger, money, stage;
    std::string scene;
  } cases[] = {
      {100, -1, 3, "ゲームオーバー1"},
      {99, -1, 0, "ゲームオーバー2"},
      {150, 10, 16, "ゲームオーバー1"},
      {0, 0, 17, "ゲームオーバー3"},
  };
  for (const TCase& c : cases) {
    newGame();
    played.clear();
    hero.anger = c.anger;
    hero.money = c.money;
    hero.stage = c.stage;
    EXPECT_EQ(storyCheck(recorder()), TMainState::kTitlePicture) << c.scene;
    EXPECT_EQ(played, std::vector<std::string>{c.scene});
    EXPECT_EQ(hero.stage, c.stage) << "the game state stays as it was";
  }
}

// The stage and side_seen are written only after a scene has returned true, so a scene cut short
// is still due.
TEST_F(StoryCheckTest, AWindowClosedDuringTheSceneChangesNothing) {
  const TStoryServices closing{[](const std::string&) { return false; }, [] { return 0; }};
  EXPECT_EQ(storyCheck(closing), std::nullopt);
  EXPECT_EQ(hero.stage, 0);
  hero.stage = 6;
  EXPECT_EQ(storyCheck(closing), std::nullopt);
  EXPECT_EQ(hero.side_seen[0], 0);
}

TEST_F(StoryCheckTest, TheEndingSavesANewCycleOrComesAgain) {
  hero.stage = 16;
  hero.money = 4321;
  hero.reputation = 600;
  hero.anger = 42;
  hero.sp = 0;
  hero.side_seen[1] = 1;
  stock.boxes[3] = 5;
  // The 1 in $num0 declines: no slot is written and the stage stays 16, so the next check plays
  // the ending again.
  EXPECT_EQ(storyCheck(recorder(1)),
            TMainState::kDayStatus);  // the player did not take the new cycle
  EXPECT_EQ(hero.stage, 16);
  EXPECT_FALSE(slotLoadable(base_folder, 1));

  EXPECT_EQ(storyCheck(recorder(0, 1)), TMainState::kDayStatus);
  EXPECT_EQ(hero.stage, 0);
  EXPECT_EQ(hero.reputation, 250);
  EXPECT_EQ(hero.anger, 0);
  EXPECT_EQ(hero.sp, hero.sp_max);
  EXPECT_EQ(hero.side_seen[1], 0);
  EXPECT_EQ(hero.money, 4321);
  ASSERT_TRUE(slotLoadable(base_folder, 1));

  // The saved game is the reset one, and its next check plays the prologue again.
  newGame();
  // newGame has just replaced the state in memory, so the five boxes can only come from the file.
  ASSERT_TRUE(loadGame(saveSlotPath(base_folder, 1)));
  EXPECT_EQ(stock.boxes[3], 5);
  played.clear();
  storyCheck(recorder());
  EXPECT_EQ(played, std::vector<std::string>{"プロローグ"});
}

TEST_F(StoryCheckTest, AFailedSaveAtTheEndingOffersTheSlotsAgain) {
  // Slot 1 cannot be written: a folder stands where its file would go.
  std::filesystem::create_directories(std::filesystem::path(base_folder) / "save1.dat");
  TStoryServices services = recorder(0, 1);
  // The recorder still supplies the first slot; after a failed save the game's own slot screen
  // asks, and that one uses up the queued answers.
  services.pick_slot_again = gameStoryServices().pick_slot_again;

  // The save's box, then the slot screen again: slot 1 once more, then slot 2.
  hero.stage = 16;
  hero.money = 777;
  answer({pick(1), pick(2)});
  // Slot 1 fails twice, first from the recorder and then from pick(1), which gives two message
  // boxes. The two slot screens are the only waits.
  EXPECT_EQ(storyCheck(services), TMainState::kDayStatus);
  EXPECT_EQ(answersLeft(), 0u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].kind, TWaitKind::Menu);
  ASSERT_EQ(hp->messages().size(), 2u);
  EXPECT_EQ(hp->messages()[0].text_utf8.rfind("セーブできませんでした。", 0), 0u);
  ASSERT_TRUE(slotLoadable(base_folder, 2));
  newGame();
  ASSERT_TRUE(loadGame(saveSlotPath(base_folder, 2)));
  EXPECT_EQ(hero.money, 777);
  EXPECT_EQ(hero.stage, 0) << "the new cycle was saved";

  // A right click gives the save up with the day menu's message; the new cycle goes on.
  hp->clearMessages();
  hero.stage = 16;
  answer({rightClick(), anyClick()});
  // The one failed save gives the one message box. The cancel message is a wait instead, so seen
  // holds the slot screen and then that message.
  EXPECT_EQ(storyCheck(services), TMainState::kDayStatus);
  EXPECT_EQ(answersLeft(), 0u);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(toUtf8(seen[1].text), "セーブをキャンセルしました。");
  EXPECT_EQ(hero.stage, 0);
  EXPECT_EQ(hp->messages().size(), 1u);
  // A choice given up must not be taken for slot 0.
  EXPECT_FALSE(slotLoadable(base_folder, 0));

  // The window closed at the slot screen: the check stops there.
  hero.stage = 16;
  answer({closeWindow()});
  EXPECT_EQ(storyCheck(services), std::nullopt);
}

}  // namespace
