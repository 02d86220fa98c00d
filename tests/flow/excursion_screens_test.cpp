// The excursions played from the day menu by the main states, with the game's tables and
// scenes, answered through the wait record as a player would; the battles give what each test
// needs.
#include <gtest/gtest.h>

#include "flow/flow_context.h"
#include "flow/main_state_machine.h"
#include "flow/state_table.h"
#include "gfx/present.h"
#include "platform/random.h"
#include "state/unlocks.h"
#include "support/town_fixture.h"

namespace {

// Plays excursions by calling main state routines directly, with scripted answers and a stub in
// place of the battle. SetUp loads the real tables and starts a game, then installs the stub,
// which logs its arguments in calls and hands back results in order. runFrom steps through the
// state table until the window closes, and each wait met on the way is left in seen, so seen[i] is
// normally the wait that answer i replied to. The tests then compare seen, calls and the global
// hero, hut and stock. Results must be queued before runFrom, and a second runFrom in one test
// carries on from the same game state.
struct TBattleCall {
  bool at_ruin;
  int32_t picture;
  TMonsterData monster;
};

class ExcursionScreens : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    ASSERT_TRUE(loadAllTables(base_folder));
    newGame();
    // Set after newGame so that the new game's own value doesn't replace it. Several expected
    // lists depend on it: one open ruin, and room kinds 1 and 2 at the mentor's.
    hero.stage = 2;
    // The monster arrives by reference and is logged by value, so a test can compare it after the
    // run. With no result queued the battle counts as escaped, which means a test that expects no
    // battle has to check calls as well.
    context.excursion.services.battle = [this](bool at_ruin, int32_t picture,
                                               const TMonsterData& m) {
      calls.push_back({at_ruin, picture, m});
      if (results.empty()) return kBattleEscaped;
      const THeroBattleResult r = results.front();
      results.pop_front();
      // A stopped battle returns only after the close event has been processed, so the caller
      // finds the window already closing, as it would after a real one.
      if (r == kBattleStopped) {  // the window closed during the battle
        hp->pushEvent({TPlatformEvent::Kind::Close});
        processMessages();
      }
      return r;
    };
  }

  // The main loop over this test's context, from a state until the answers are used up.
  void runFrom(TMainState state, std::deque<TAnswer> answers) {
    // Tests that call runFrom twice reach this, because closeWindow ended the first run. Hero, hut
    // and stock are left alone here, so the second run's expected totals build on the first's.
    if (!running) {  // an earlier run closed the window: a fresh one, the game state kept
      hp->setSleepHook({});
      installAudio(nullptr);
      hp = startHeadlessGame();
      installAudio(makeSilentAudio());
    }
    answer(std::move(answers));
    main_state = state;
    while (running) {
      const TStateEntry* e = stateEntry(main_state);
      // A fatal failure here leaves only runFrom; the calling test goes on to its own checks.
      ASSERT_TRUE(e != nullptr && e->routine != nullptr) << static_cast<int>(main_state);
      const TStep step = e->routine(context);
      // Leaving before step.next is stored keeps main_state at the state that was running when the
      // window closed. The tests that check main_state afterwards rely on this.
      if (!running) break;
      main_state = step.next;
      // A step marked at_once goes straight to the next state, with no picture presented and no
      // wait between them.
      if (step.at_once) continue;
      presentPicture(back_picture);
      if (!WaitTime(10)) break;
    }
    // Catches a flow that ended early, for example one that closed the window while later answers
    // were still queued.
    EXPECT_EQ(answersLeft(), 0u) << "the game stopped before every answer was given";
  }

  static std::vector<std::string> labelsOf(const TWaitState& w) {
    std::vector<std::string> out;
    for (const TWaitTarget& t : w.targets) out.push_back(toUtf8(t.label));
    return out;
  }
  static std::string name(const TRuinData& r) { return toUtf8(r.name); }
  static std::string name(const TCaptureData& g) { return toUtf8(g.name); }

  TFlowContext context;
  std::deque<THeroBattleResult> results;
  std::vector<TBattleCall> calls;
};

// A new game has 4 SP and the hunt costs one, hence 3 at the end. The guardian and the treasure
// are looked up through the ruin's table row, so a change to the tables doesn't break the test.
TEST_F(ExcursionScreens, AWonHuntInTheFirstRuinFindsItsTreasure) {
  results = {kBattleWon};
  const TRuinData& ruin = ruin_table[0];
  // The list, the ruin's scene (its first page, then the rest), the find, then the day menu.
  runFrom(TMainState::kDayMenu,
          {entry("遺跡に宝探し"), entry(name(ruin)), anyClick(), message(), closeWindow()});
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1].mode, 4);
  EXPECT_EQ(labelsOf(seen[1]), (std::vector<std::string>{name(ruin), "戻る"}))
      << "at stage 2 only the first ruin is open";
  EXPECT_EQ(seen[2].kind, TWaitKind::SceneClick) << "遺跡0 on the first visit";
  EXPECT_EQ(toUtf8(seen[3].text),
            "なんと、" + toUtf8(item_table[ruin.treasure].name) + "を発見した！！");
  EXPECT_EQ(seen[4].mode, 1) << "back at the day menu";
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].at_ruin);
  EXPECT_EQ(calls[0].picture, ruin.picture);
  EXPECT_EQ(calls[0].monster, monster_table[ruin.guardian]);
  EXPECT_EQ(stock.items[ruin.treasure], 1);
  EXPECT_EQ(hero.ruin_seen[0], 1);
  EXPECT_EQ(hero.sp, 3);
}

// With ruin_seen already set, a hunt takes three waits: day menu, list, message. Two hunts and the
// closing menu make 7, with the messages at 2 and 5. Each hunt costs one SP whatever its result,
// so 4 becomes 2.
TEST_F(ExcursionScreens, TheSecondHuntInARuinPlaysNoSceneAndEachLossHasItsMessage) {
  hero.ruin_seen[0] = 1;
  results = {kBattleLost, kBattleEscaped};
  const std::string ruin = name(ruin_table[0]);
  runFrom(TMainState::kDayMenu, {entry("遺跡に宝探し"), entry(ruin), anyClick(),
                                 entry("遺跡に宝探し"), entry(ruin), anyClick(), closeWindow()});
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(toUtf8(seen[2].text), "ロスカルは病院へと運ばれた・・・\r所持金が半分になりました。");
  EXPECT_EQ(toUtf8(seen[5].text), "今回は収穫ゼロでした。");
  EXPECT_EQ(hero.sp, 2);
  EXPECT_EQ(calls.size(), 2u);
}

// Choosing to go back leaves the list, while a right click only shows it again. SP is still 4 and
// calls is empty, so opening a list costs nothing; the price falls due once a destination is
// accepted.
TEST_F(ExcursionScreens, GoingBackFromTheListsSpendsNothing) {
  runFrom(TMainState::kDayMenu, {entry("遺跡に宝探し"), rightClick(), entry("戻る"),
                                 entry("モンスターの捕獲"), entry("戻る"), closeWindow()});
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[2].mode, 4) << "a right click shows the list again";
  EXPECT_EQ(seen[4].mode, 4);
  EXPECT_EQ(labelsOf(seen[4]), (std::vector<std::string>{name(capture_table[0]), "戻る"}));
  EXPECT_EQ(seen[5].mode, 1);
  EXPECT_EQ(hero.sp, 4);
  EXPECT_TRUE(calls.empty());
}

// The single queued win also checks the refusal: had the first attempt reached the battle, it
// would have used up the win, and the second run would have ended in an escape with no treasure.
TEST_F(ExcursionScreens, RuinNineWithoutTheLightStoneAndThenWonWithIt) {
  hero.stage = 15;
  hero.reputation = 999;
  hero.ruin_seen.fill(1);
  results = {kBattleWon};
  const std::string last = name(ruin_table[kLastRuin]);
  runFrom(TMainState::kDayMenu, {entry("遺跡に宝探し"), entry("次ページ"), entry(last), anyClick(),
                                 entry("戻る"), closeWindow()});
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(labelsOf(seen[1]).size(), 8u) << "six ruins, \"次ページ\" and \"戻る\"";
  EXPECT_EQ(labelsOf(seen[2]),
            (std::vector<std::string>{name(ruin_table[6]), name(ruin_table[7]), name(ruin_table[8]),
                                      last, "前ページ", "戻る"}));
  EXPECT_EQ(toUtf8(seen[3].text), "ヒカリのイシが必要です。（また取りに行こう。）");
  EXPECT_EQ(labelsOf(seen[4]), labelsOf(seen[2])) << "the same page again";
  EXPECT_EQ(hero.sp, 4) << "no SP spent";

  // The stone has to be equipped. This run starts from the 4 SP the refusal left untouched, so one
  // hunt ends at 3, and the win moves the stage from 15 to 16.
  hero.equipped = kLightStone;
  runFrom(TMainState::kDayMenu,
          {entry("遺跡に宝探し"), entry("次ページ"), entry(last), anyClick(), closeWindow()});
  ASSERT_EQ(seen.size(), 5u);
  const int32_t found = ruin_table[kLastRuin].treasure;
  EXPECT_EQ(toUtf8(seen[3].text), "なんと、" + toUtf8(item_table[found].name) + "を発見した！！");
  EXPECT_EQ(stock.items[found], 1);
  EXPECT_EQ(hero.stage, 16);
  EXPECT_EQ(hero.sp, 3);
  EXPECT_EQ(main_state, TMainState::kStoryCheck) << "the ending was playing when closed";
}

// The seed makes the draw repeatable, but the kind is checked only against the ground's first_kind
// to last_kind range, so the test doesn't depend on which one comes up. The new game's hut holds
// two monsters, so the catch is appended at index 2.
TEST_F(ExcursionScreens, ACaptureWithRoomInTheHut) {
  seedRandom(3);
  results = {kBattleWon};
  const TCaptureData& g = capture_table[0];
  runFrom(TMainState::kDayMenu,
          {entry("モンスターの捕獲"), entry(name(g)), anyClick(), closeWindow()});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].at_ruin);
  EXPECT_EQ(calls[0].picture, g.picture);
  const int32_t kind = context.excursion.kind;
  EXPECT_GE(kind, g.first_kind);
  EXPECT_LE(kind, g.last_kind);
  EXPECT_EQ(calls[0].monster, monster_table[kind]);
  EXPECT_EQ(toUtf8(seen[2].text), toUtf8(monster_table[kind].name) + "の捕獲に成功しました！！");
  ASSERT_EQ(hut.count, 3);
  EXPECT_EQ(hut.monsters[2].name, monster_table[kind].name);
  EXPECT_EQ(hero.sp, 3);
}

// Capacity 2 makes the starting hut full. The roster then offers the two kept monsters followed by
// the new one, so pick(0) releases an old monster and pick(2) gives up the catch.
TEST_F(ExcursionScreens, AFullHutReleasesAnOldMonsterOrTheNewOne) {
  hut.capacity = 2;
  results = {kBattleWon, kBattleWon};
  const std::string ground = name(capture_table[0]);
  const TMonsterHut before = hut;
  runFrom(TMainState::kDayMenu, {entry("モンスターの捕獲"), entry(ground), anyClick(), pick(0),
                                 anyClick(), closeWindow()});
  ASSERT_EQ(seen.size(), 6u);
  // excursion.kind still holds the latest catch after the run. The second run overwrites it, which
  // is why the name is looked up again further down.
  const std::string new_name = toUtf8(monster_table[context.excursion.kind].name);
  EXPECT_EQ(toUtf8(seen[2].text), "飼育場所が一杯です。\r野に放つモンスターを決めてください。");
  EXPECT_EQ(seen[3].mode, 13);
  EXPECT_EQ(labelsOf(seen[3]),
            (std::vector<std::string>{toUtf8(before.monsters[0].name),
                                      toUtf8(before.monsters[1].name), new_name}))
      << "no way back";
  EXPECT_EQ(toUtf8(seen[4].text),
            toUtf8(before.monsters[0].name) + "を野に放ちました。(Please Click!!)");
  EXPECT_EQ(seen[5].mode, 1);
  ASSERT_EQ(hut.count, 2);
  // Releasing index 0 moves the other monster down from 1 to 0, and the catch takes the last
  // place.
  EXPECT_EQ(hut.monsters[0].name, before.monsters[1].name);
  EXPECT_EQ(toUtf8(hut.monsters[1].name), new_name);

  const TMonsterHut kept = hut;
  runFrom(TMainState::kDayMenu, {entry("モンスターの捕獲"), entry(ground), anyClick(), rightClick(),
                                 pick(2), anyClick(), closeWindow()});
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[4].mode, 13) << "a right click keeps the list";
  EXPECT_EQ(toUtf8(seen[5].text), toUtf8(monster_table[context.excursion.kind].name) +
                                      "をあきらめました。(Please Click!!)");
  EXPECT_EQ(hut, kept);
  EXPECT_EQ(hero.sp, 2);
}

// The answers have no closeWindow because the stub closes the window during the second battle.
// That trip had already paid its SP, so two trips leave 2 of 4, and the hut keeps its two
// monsters.
TEST_F(ExcursionScreens, ALostCaptureAndABattleEndedByClosingTheWindow) {
  results = {kBattleLost, kBattleStopped};
  const std::string ground = name(capture_table[0]);
  runFrom(TMainState::kDayMenu, {entry("モンスターの捕獲"), entry(ground), anyClick(),
                                 entry("モンスターの捕獲"), entry(ground)});
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(toUtf8(seen[2].text),
            "ロスカルは病院へと運ばれた・・・\r所持金が半分になりました。(Please Click!!)");
  EXPECT_FALSE(running);
  EXPECT_EQ(main_state, TMainState::kCaptureBattle) << "no state ran after the close";
  EXPECT_EQ(hut.count, 2);
  EXPECT_EQ(hero.sp, 2);
}

// The first visit's scene adds no entry to seen, so seen[1] is already the service menu. Buying
// knowledge or healing a monster leads back to that menu, while a monster that needs no healing
// leads back to the roster and costs nothing.
TEST_F(ExcursionScreens, TheMentorsFirstVisitAndEachService) {
  hero.money = 1000;
  hero.hp = 20;
  hut.monsters[1].hp = 1;
  const int32_t kind1_price = room_kind_table[1].learn_price;
  const std::string kind1 = toUtf8(room_kind_table[1].name);
  runFrom(TMainState::kDayMenu,
          {entry("アイツの所へ行く"), entry("ＨＰを回復する"), anyClick(), entry("ＳＰを回復する"),
           anyClick(), entry("増築の知識"), entry(kind1), anyClick(), entry("魔物を回復する"),
           entry(toUtf8(hut.monsters[0].name)), anyClick(), entry(toUtf8(hut.monsters[1].name)),
           anyClick(), entry("帰る"), closeWindow()});
  ASSERT_EQ(seen.size(), 15u);
  EXPECT_EQ(hero.mentor_scenes[0], 1) << "アイツ0 on the first visit";
  EXPECT_EQ(hero.mentor_visits, 1);
  EXPECT_EQ(seen[1].mode, 5);
  EXPECT_EQ(labelsOf(seen[1]),
            (std::vector<std::string>{"ＨＰを回復する", "ＳＰを回復する", "魔王の怒りを沈静",
                                      "増築の知識", "魔物を回復する", "帰る"}));
  EXPECT_EQ(toUtf8(seen[2].text), "我らが秘術を見るがいい・・・(Please Click!!)");
  EXPECT_EQ(seen[6].mode, 6);
  EXPECT_EQ(labelsOf(seen[6]),
            (std::vector<std::string>{kind1, toUtf8(room_kind_table[2].name), "戻る"}))
      << "kinds 1 and 2 at stage 2";
  EXPECT_EQ(toUtf8(seen[7].text), "我らが秘術を知るがいい・・・(Please Click!!)");
  EXPECT_EQ(seen[9].mode, 13);
  EXPECT_EQ(toUtf8(seen[10].text), "回復の必要は無いようだが・・・(Please Click!!)");
  EXPECT_EQ(seen[11].mode, 13) << "the roster again";
  EXPECT_EQ(seen[14].mode, 1) << "the day menu after the day's status";

  EXPECT_EQ(hero.hp, 50);
  EXPECT_EQ(hero.sp, 4) << "3 after the visit, then +10 up to the maximum";
  EXPECT_EQ(stock.room_builds[1], room_kind_table[1].builds);
  // Healing adds 30 to the 1 HP set above, capped at the monster's own maximum.
  EXPECT_EQ(hut.monsters[1].hp, std::min(31, hut.monsters[1].hp_max));
  // HP costs 50, SP 150 and one monster's healing 50, so 750 less the price of the knowledge is
  // left.
  EXPECT_EQ(hero.money, 1000 - 50 - 150 - kind1_price - 50);
}

// 40 is just under the 50 that HP or a healing costs. Healing is refused before its roster
// appears, but the knowledge list opens and refuses only once a kind is chosen, so its refusal is
// the message at index 7.
TEST_F(ExcursionScreens, TheMentorRefusesWithoutMoney) {
  hero.money = 40;
  hero.mentor_scenes[0] = 1;
  runFrom(TMainState::kDayMenu,
          {entry("アイツの所へ行く"), entry("ＨＰを回復する"), anyClick(), entry("魔物を回復する"),
           anyClick(), entry("増築の知識"), entry(toUtf8(room_kind_table[1].name)), anyClick(),
           entry("戻る"), entry("帰る"), closeWindow()});
  ASSERT_EQ(seen.size(), 11u);
  for (size_t i : {2u, 4u, 7u})
    EXPECT_EQ(toUtf8(seen[i].text), "我らが秘術は安くはない・・・(Please Click!!)") << i;
  EXPECT_EQ(seen[5].mode, 5) << "no roster without the price of a healing";
  EXPECT_EQ(seen[8].mode, 6) << "the knowledge list again";
  EXPECT_EQ(hero.money, 40);
  EXPECT_EQ(stock.room_builds[1], -1);
}

TEST_F(ExcursionScreens, TheWalkPlaysItsSceneAndAppliesTheOutcomeItChose) {
  // One seed for each of the three walks; the scene's choice is answered with its first row.
  std::set<int32_t> walks;
  // Each seed gets a new game, so outcomes don't add up between walks. Seeds that repeat a walk
  // already checked are skipped, and the limit of 39 seeds keeps a walk that never comes up from
  // looping forever.
  for (uint64_t seed = 1; walks.size() < 3 && seed < 40; ++seed) {
    newGame();
    // Starting at 30 of 50 leaves room for the rest to raise or lower HP visibly.
    hero.hp = 30;
    seedRandom(seed);
    runFrom(TMainState::kDayMenu, {entry("散歩"), entry("セーブする"), closeWindow()});
    const auto& n = scene_vars.num;
    if (!walks.insert(n[0]).second) continue;
    EXPECT_EQ(n[9], n[0] == 0 ? 0 : n[0]) << "the river rests, the hill trains, the market";
    EXPECT_EQ(main_state, TMainState::kSave);
    // The training walk takes its SP cost from the scene, in n[8]; the other outcomes cost a fixed
    // 1 SP.
    if (n[9] == 1) {
      EXPECT_EQ(hero.sp, 4 - n[8]);
      EXPECT_EQ(hero.exp, n[7]);
    } else if (n[9] == 0 && n[1] == 0) {
      EXPECT_EQ(hero.sp, 3);
      // The result is held between 1 and 50: a change of +25 would give 55 and end at 50.
      EXPECT_EQ(hero.hp, std::clamp(30 + n[2], 1, 50));
    } else if (n[9] == 0) {
      // The SP spent on the walk comes off before the change is applied: 4 becomes 3, then n[2] is
      // added within 1 to 4.
      EXPECT_EQ(hero.sp, std::clamp(3 + n[2], 1, 4));
    } else {
      EXPECT_EQ(hero.sp, 3);
      // From the new game's 300, n[1] decides whether the amount in n[3] is gained or lost, and
      // only the gain brings experience.
      EXPECT_EQ(hero.money, n[1] == 0 ? 300 + n[3] : 300 - n[3]);
      EXPECT_EQ(hero.exp, n[1] == 0 ? n[6] : 0);
    }
  }
  EXPECT_EQ(walks.size(), 3u);
}

}  // namespace
