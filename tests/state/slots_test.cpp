// Dates, slot texts and the steps of the slot flows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "state/save_file.h"
#include "state/save_slots.h"
#include "state_fixture.h"

namespace {

// Tests the save slots through the calls a slot screen makes: fields of the live game are set, a
// slot file is saved or damaged, then the slot's text, its file state or the outcome of a step is
// checked. Game strings are CP932, so most are turned into UTF-8 before comparing. The count of
// message boxes separates a quiet look at a slot from a failure the player is told about.
TEST(DateText, SixMonthsOfFiveDays) {
  const struct {
    int32_t day;
    const char* text;
  } cases[] = {
      {0, "聖暦920年1月1日"},  {4, "聖暦920年1月5日"},  {5, "聖暦920年2月1日"},
      {29, "聖暦920年6月5日"}, {30, "聖暦921年1月1日"}, {367, "聖暦932年2月3日"},
  };
  // A year is 6 * 5 = 30 days, and day 0 is the first of 920. Day 367 is 12 years and 7 days on:
  // year 932, then 7 = 1 * 5 + 2 gives month 2, day 3.
  for (const auto& c : cases) EXPECT_EQ(toUtf8(dateText(c.day)), c.text) << c.day;
}

using SlotsTest = StateTest;

TEST_F(SlotsTest, SlotTextsAndWhichSlotsCanBeLoaded) {
  hero.day = 5;
  hero.level = 12;
  ASSERT_TRUE(saveGame(saveSlotPath(dir(), 1)));
  std::vector<uint8_t> broken = saveImage();
  // Cut below the full 6016 bytes, so the file exists but cannot be a save: broken, not empty.
  broken.resize(100);
  ASSERT_TRUE(writeFileAtomic(hostPath(saveSlotPath(dir(), 2)), broken));

  EXPECT_EQ(toUtf8(slotText(dir(), 0)), "データがありません。");
  EXPECT_EQ(toUtf8(slotText(dir(), 1)), "聖暦920年2月1日\rロスカルのレベル：12");
  EXPECT_EQ(toUtf8(slotText(dir(), 2)), "セーブデータが壊れています。");
  EXPECT_EQ(slotFile(dir(), 0), TSlotFile::kEmpty);
  EXPECT_EQ(slotFile(dir(), 1), TSlotFile::kSaved);
  EXPECT_EQ(slotFile(dir(), 2), TSlotFile::kBroken);
  EXPECT_EQ(boxes(), 0u);  // looking at slots never pops up anything
}

TEST_F(SlotsTest, ContinueAndSaveSteps) {
  EXPECT_EQ(continueStep(dir(), kSlotCancelled).outcome, TSlotOutcome::kCancelled);
  EXPECT_EQ(continueStep(dir(), kSlotNone).outcome, TSlotOutcome::kShowAgain);

  const TSlotStep cancelled = saveStep(dir(), kSlotCancelled);
  EXPECT_EQ(cancelled.outcome, TSlotOutcome::kCancelled);
  EXPECT_EQ(toUtf8(cancelled.message), "セーブをキャンセルしました。");
  EXPECT_EQ(saveStep(dir(), kSlotNone).outcome, TSlotOutcome::kShowAgain);

  hero.money = 999;
  const TSlotStep saved = saveStep(dir(), 0);
  EXPECT_EQ(saved.outcome, TSlotOutcome::kDone);
  EXPECT_EQ(toUtf8(saved.message), "セーブをしました。");
  EXPECT_EQ(fileSize(hostPath(saveSlotPath(dir(), 0))), 6016);

  // Without this the 999 still in hero would pass the check below even if nothing were loaded.
  newGame();
  EXPECT_EQ(continueStep(dir(), 0).outcome, TSlotOutcome::kDone);
  EXPECT_EQ(hero.money, 999);
  EXPECT_EQ(endingSlot(kSlotCancelled), -1);
  EXPECT_EQ(endingSlot(1), 1);
}

// A chosen broken save is not taken for an empty slot: its box names the file, stderr says
// why, and the slot screen comes again with the live game as it was.
TEST_F(SlotsTest, ABrokenSaveChosenOnContinueSaysWhichFileAndWhy) {
  std::vector<uint8_t> image = saveImage();
  // The size stays right, so only the check of the contents can refuse this image.
  image[kSaveHutOffset] = 21;  // a hut of 21 places
  ASSERT_TRUE(writeFileAtomic(hostPath(saveSlotPath(dir(), 1)), image));
  // Set after the image was taken, so the file does not carry this amount.
  hero.money = 4321;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(continueStep(dir(), 1).outcome, TSlotOutcome::kShowAgain);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes(), 1u);
  EXPECT_EQ(lastBox().rfind("セーブデータが壊れているため読み込めません。\r", 0), 0u);
  EXPECT_NE(lastBox().find("save1.dat"), std::string::npos);
  EXPECT_NE(err.find("save1.dat"), std::string::npos) << err;
  EXPECT_NE(err.find("hut capacity 21 above 20"), std::string::npos) << err;
  EXPECT_EQ(hero.money, 4321);
}

TEST_F(SlotsTest, AFailedSaveShowsABoxAndKeepsWhatWasThere) {
  // The slot's name is taken by a folder with a file in it: the rename must fail.
  const std::filesystem::path target = hostPath(saveSlotPath(dir(), 0));
  std::filesystem::create_directories(target);
  // The file inside also shows, further down, that the folder was not cleared away to make room.
  std::ofstream(target / "keep") << "old";

  const TSlotStep step = saveStep(dir(), 0);
  EXPECT_EQ(step.outcome, TSlotOutcome::kShowAgain);
  EXPECT_EQ(boxes(), 1u);
  EXPECT_NE(lastBox().find("save0.dat"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(target / "keep"));
  int leftovers = 0;
  // Each entry other than the folder itself adds 1.
  for (const auto& e : std::filesystem::directory_iterator(dir())) leftovers += e.path() != target;
  EXPECT_EQ(leftovers, 0);  // no temporary file left behind

  EXPECT_FALSE(saveGame(dir() + "\\missing\\save1.dat"));
  // The count was not cleared after the first failure, so this one makes it 2.
  EXPECT_EQ(boxes(), 2u);
}

TEST_F(SlotsTest, TheEndingResetsTheStoryButKeepsTheGoods) {
  hero.stage = 16;
  hero.anger = 40;
  hero.reputation = 480;
  // Below hp_max, so the check for full health proves a refill.
  hero.hp = 3;
  hero.money = 2000;
  hero.side_seen[1] = 1;
  hero.ruin_seen[9] = 1;
  stock.items[4] = 1;
  resetForNewCycle();
  EXPECT_EQ(hero.stage, 0);
  EXPECT_EQ(hero.anger, 0);
  // Reputation restarts at 250, not at 0 like stage and anger.
  EXPECT_EQ(hero.reputation, 250);
  EXPECT_EQ(hero.hp, hero.hp_max);
  EXPECT_EQ(hero.side_seen[1] + hero.ruin_seen[9], 0);
  EXPECT_EQ(hero.money, 2000);
  EXPECT_EQ(stock.items[4], 1);
}

}  // namespace

namespace {
TEST_F(SlotsTest, TheEnhancedBoxAlsoShowsTheStageMoneyAndReputation) {
  hero.day = 5;
  hero.level = 12;
  hero.stage = 3;
  hero.money = 1234;
  hero.reputation = 56;
  ASSERT_TRUE(saveGame(saveSlotPath(dir(), 1)));
  EXPECT_EQ(toUtf8(slotDetailText(dir(), 1)),
            "聖暦920年2月1日\rロスカルのレベル：12　ステージ：3\r所持金：1234円　お店の評判：56");
  // An empty slot has no details to add and gives the same text as slotText.
  EXPECT_EQ(toUtf8(slotDetailText(dir(), 0)), "データがありません。");
}
}  // namespace
