// The day menu, the trader and the information screens run by the main state machine, with
// the game's own tables and scenes, answered through the wait record as a player would.
#include <gtest/gtest.h>

#include "flow/day/day_menu.h"
#include "flow/main_state_machine.h"
#include "flow/trader/trader.h"
#include "screens/screen_texts.h"
#include "state/save_slots.h"
#include "support/town_fixture.h"

namespace {

class TownScreensTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // A fatal failure here keeps the test body from running, so no test reads tables that did not
    // load.
    ASSERT_TRUE(loadAllTables(base_folder));
    newGame();
    hero.stage = 2;
  }
  // Runs the state machine from a state until the answers are used up.
  void runFrom(TMainState state, std::deque<TAnswer> answers) {
    // Each list ends with closeWindow(), which stops the state machine. One wait uses one answer,
    // so seen[i] is the wait that answer i replied to, and seen.size() equals the length of the
    // list.
    answer(std::move(answers));
    main_state = state;
    runMainStateMachine();
    // Answers left over mean that the game stopped early, and the later seen entries a test reads
    // would be missing.
    EXPECT_EQ(answersLeft(), 0u) << "the game stopped before every answer was given";
  }
  // Labels are held in the game's own encoding and converted to UTF-8 to compare with the literals
  // here; the order of the targets is kept.
  static std::vector<std::string> labelsOf(const TWaitState& w) {
    std::vector<std::string> out;
    for (const TWaitTarget& t : w.targets) out.push_back(toUtf8(t.label));
    return out;
  }
};

TEST_F(TownScreensTest, WithNoStaminaTheFirstFiveEntriesAreRefused) {
  hero.sp = 0;
  runFrom(TMainState::kDayMenu, {entry("アイテム屋へ行く"), anyClick(), entry("散歩"), anyClick(),
                                 rightClick(), anyClick(), entry("情報を見る"), closeWindow()});
  ASSERT_EQ(seen.size(), 8u);
  // Menus and refusals alternate: waits 0, 2 and 4 are the day menu, and 1, 3 and 5 the message.
  // The right click at wait 4 is refused like the two entries.
  for (size_t i : {1u, 3u, 5u}) {
    EXPECT_EQ(seen[i].kind, TWaitKind::MessageClick) << i;
    EXPECT_EQ(seen[i].text, staminaOutText()) << i;
  }
  EXPECT_EQ(seen[6].mode, 1);
  // The information screens cost no stamina, so they open even at 0 SP, and the refusals before
  // them did not push it below 0.
  EXPECT_EQ(labelsOf(seen[7]), (std::vector<std::string>{"罠の確認", "宝箱の確認", "お宝の確認",
                                                         "魔物の確認", "戻る"}));
  EXPECT_EQ(main_state, TMainState::kInformation);
  EXPECT_EQ(hero.sp, 0);
}

// With one SP the hunt and the capture would start their battle at 0 SP, where no attack is
// offered: both are refused as if the stamina were out; the other outings still go.
TEST_F(TownScreensTest, WithOneStaminaTheHuntAndTheCaptureAreRefused) {
  hero.sp = 1;
  runFrom(TMainState::kDayMenu, {entry("遺跡に宝探し"), anyClick(), entry("モンスターの捕獲"),
                                 anyClick(), entry("アイテム屋へ行く"), closeWindow()});
  ASSERT_EQ(seen.size(), 6u);
  for (size_t i : {1u, 3u}) {
    EXPECT_EQ(seen[i].kind, TWaitKind::MessageClick) << i;
    EXPECT_EQ(seen[i].text, staminaOutText()) << i;
  }
  EXPECT_EQ(seen[4].mode, 1) << "the day menu again";
  // The text only has to differ from the refusal; together with the changed main_state it shows
  // that the last point of SP was enough for this outing.
  EXPECT_NE(seen[5].text, staminaOutText()) << "the trader still lets the hero in";
  EXPECT_NE(main_state, TMainState::kDayMenu);
}

TEST_F(TownScreensTest, AVisitCostsOneStaminaAndARefusalShowsTheListAgain) {
  // 5 is too little for the first box, so the purchase fails after the trader has been entered.
  hero.money = 5;
  const std::string first_box = toUtf8(box_table[0].name);
  runFrom(TMainState::kDayMenu, {entry("アイテム屋へ行く"), entry("宝箱を買う"), entry(first_box),
                                 anyClick(), entry("戻る"), entry("帰る。"), closeWindow()});
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[1].mode, 2);
  EXPECT_EQ(labelsOf(seen[1]),
            (std::vector<std::string>{"宝箱を買う", "罠を買う", "お宝を買う", "モンスターを売る",
                                      "アイテムを売る", "帰る。"}));
  EXPECT_EQ(seen[2].mode, 3);
  EXPECT_EQ(seen[3].text, traderLines()[kLineNoMoney]);
  EXPECT_EQ(seen[4].mode, 3) << "the list again";
  EXPECT_EQ(seen[6].mode, 1) << "back at the day menu";
  // The visit itself costs the point of stamina, though nothing was bought. The refused purchase
  // leaves both the money and the stock as they were.
  EXPECT_EQ(hero.sp, 3);
  EXPECT_EQ(hero.shop_visits, 1);
  EXPECT_EQ(hero.shop_scenes[0], 1);
  EXPECT_EQ(stock.boxes[0], 0);
  EXPECT_EQ(hero.money, 5);
}

TEST_F(TownScreensTest, SellingAMonsterFromTheRoster) {
  // A copy is needed because the sale takes the monster out of the roster, and the price is worked
  // out from its values afterwards.
  const TMonsterData sold = hut.monsters[0];
  const int32_t money = hero.money;
  runFrom(TMainState::kDayMenu, {entry("アイテム屋へ行く"), entry("モンスターを売る"),
                                 entry(toUtf8(sold.name)), anyClick(), closeWindow()});
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[3].text, traderLines()[kLineDealDone]);
  EXPECT_EQ(hut.count, 1);
  // The price is 10 for each picture number, 20 for each level, 10 for each size and half the
  // friendship, rounded down: a friendship of 101 adds 50.
  EXPECT_EQ(hero.money,
            money + sold.picture * 10 + sold.level * 20 + sold.size * 10 + sold.friendship / 2);
}

TEST_F(TownScreensTest, InformationListsAndTheWayBack) {
  // One kind of trap is in stock, so the list shows its name and the way back, with no rows for
  // kinds the hero does not own.
  stock.traps[2] = 1;
  runFrom(TMainState::kDayMenu, {entry("情報を見る"), entry("罠の確認"), entry("戻る"),
                                 entry("魔物の確認"), rightClick(), entry("戻る"), closeWindow()});
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(labelsOf(seen[2]), (std::vector<std::string>{toUtf8(trap_table[2].name), "戻る"}));
  EXPECT_EQ(seen[2].mode, 3);
  EXPECT_EQ(seen[4].mode, 14);
  EXPECT_EQ(labelsOf(seen[4]), (std::vector<std::string>{toUtf8(hut.monsters[0].name),
                                                         toUtf8(hut.monsters[1].name), "戻る"}));
  // The right click at the monster list leads back one screen, as its "戻る" entry would, and not
  // straight to the day menu.
  EXPECT_EQ(seen[5].mode, 0) << "the information menu again";
  EXPECT_EQ(seen[6].mode, 1) << "the day menu";
  EXPECT_EQ(main_state, TMainState::kDayMenu);
}

TEST_F(TownScreensTest, TheEndingSavesTheNewCycleIntoTheChosenSlot) {
  hero.stage = 16;
  hero.money = 777;
  hero.reputation = 420;
  // Through the ending's pages, its first answer (a new cycle), then the middle slot.
  runFrom(TMainState::kStoryCheck, {entry("データがありません。"), closeWindow()});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].kind, TWaitKind::Menu);
  EXPECT_EQ(seen[0].targets.size(), 3u) << "all three slots can be chosen";
  EXPECT_EQ(seen[1].mode, 1) << "play goes on with the day";
  EXPECT_EQ(hero.stage, 0);
  // The new cycle brings the reputation down from 420 to 250 and starts the stage again at 0,
  // while the money is carried over unchanged.
  EXPECT_EQ(hero.reputation, 250);
  EXPECT_EQ(hero.money, 777);
  EXPECT_TRUE(slotLoadable(base_folder, 2)) << "the last box with the label was clicked";
}

TEST_F(TownScreensTest, TheTitleMenuIgnoresARightClick) {
  runFrom(TMainState::kTitlePicture, {rightClick(), closeWindow()});
  // The right click used up the first wait and chose nothing: the next wait offers both entries
  // and the state is still the title menu.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(labelsOf(seen[1]), (std::vector<std::string>{"はじめから", "続きから"}));
  EXPECT_EQ(main_state, TMainState::kTitleMenu);
}

}  // namespace
