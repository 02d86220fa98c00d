// The excursions' rules without their screens: what opens, what a battle comes to, the full
// hut, the mentor's prices and caps, and the walk's dice and outcomes.
#include <gtest/gtest.h>

#include <set>

#include "flow/excursion/capture.h"
#include "flow/excursion/destinations.h"
#include "flow/excursion/mentor.h"
#include "flow/excursion/ruin_hunt.h"
#include "flow/excursion/walk.h"
#include "platform/random.h"
#include "state/unlocks.h"
#include "support/town_fixture.h"

namespace {

// Checks the functions that open destinations, settle battles, manage the hut, run the mentor's
// services and apply a walk, calling them directly with no menu or battle running. Each test sets
// the shared globals (hero, stock, hut, dungeon, scene_vars), calls a rule and reads back both the
// returned outcome or deal and the globals it changed. The fixture writes small numbered tables
// before each test, so an expected price, name or threshold can be worked out from its index.
// Steps inside a test often build on the state left by the step before, so their order matters.
class ExcursionRules : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    for (int32_t i = 0; i < 10; ++i) {
      // Each column is derived from the index: ruin 3 needs reputation 30 and holds item 13, which
      // is named 宝3, and learning room kind 3 costs 300. Changing an offset here shifts the
      // numbers expected in the tests below.
      ruin_table[static_cast<size_t>(i)].name = sj("遺跡") + std::to_string(i);
      ruin_table[static_cast<size_t>(i)].min_reputation = 10 * i;
      ruin_table[static_cast<size_t>(i)].treasure = 10 + i;
      capture_table[static_cast<size_t>(i)].min_reputation = 10 * i;
      item_table[static_cast<size_t>(10 + i)].name = sj("宝") + std::to_string(i);
      room_kind_table[static_cast<size_t>(i)].name = sj("部屋") + std::to_string(i);
      room_kind_table[static_cast<size_t>(i)].builds = 2;
      room_kind_table[static_cast<size_t>(i)].learn_price = 100 * i;
    }
    for (int32_t k = 0; k < 5; ++k) {
      TMonsterData& m = monster_table[static_cast<size_t>(k)];
      m.name = sj("魔物") + std::to_string(k);
      // Full health is 40 for each of these kinds. The healing test counts on it: its first
      // monster goes from 25 to exactly 40.
      m.hp = m.hp_max = 40;
    }
    // The game is started after the tables are filled, so whatever it reads from them is already
    // the test data. The hut tests expect it to start with two monsters.
    newGame();
    // A fixed seed makes the tests that draw random kinds repeat the same draws on each run.
    seedRandom(5);
  }
};

// Stage and reputation must both be reached. Ruin 9 at stage 15 stays shut with reputation 89 and
// opens with 90, while at stage 14 even 90 is not enough. A ruin and the ground with the same
// index may open at different stages: at stage 4 ground 2 is open, but ruin 2 waits until stage 6.
// Indexes -1 and 10 lie outside the ten entries and count as shut.
TEST_F(ExcursionRules, RuinsAndGroundsOpenByStageAndReputation) {
  struct TCase {
    int32_t entry, stage, reputation;
    bool ruin, ground;
  } cases[] = {
      {0, 0, 0, true, true},       {1, 3, 10, false, false}, {1, 4, 10, true, true},
      {1, 4, 9, false, false},     {2, 4, 20, false, true},  {2, 6, 20, true, true},
      {3, 6, 30, false, false},    {4, 7, 40, true, true},   {6, 11, 60, true, true},
      {7, 13, 70, false, false},   {8, 14, 80, true, true},  {9, 14, 90, false, false},
      {9, 15, 89, false, false},   {9, 15, 90, true, true},  {10, 17, 999, false, false},
      {-1, 17, 999, false, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ruinOpen(c.entry, c.stage, c.reputation), c.ruin) << c.entry << " " << c.stage;
    EXPECT_EQ(groundOpen(c.entry, c.stage, c.reputation), c.ground) << c.entry << " " << c.stage;
  }
  // Stage 7 would be enough for entry 4, but that one asks for reputation 40, so with 35 both
  // lists end at entry 3.
  hero.stage = 7;
  hero.reputation = 35;
  EXPECT_EQ(openRuins(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(openGrounds(), (std::vector<int32_t>{0, 1, 2, 3}));
  // Seven entries give valid positions 0 to 6. Position 7, just past the end, and -1 both have to
  // come back as -1 instead of reading outside the list.
  const std::vector<int32_t> seven{0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(listedAt(seven, 5), 5);
  EXPECT_EQ(listedAt(seven, 6), 6);
  EXPECT_EQ(listedAt(seven, 7), -1);
  EXPECT_EQ(listedAt(seven, -1), -1);
}

// The stone counts wherever the keeper has it: in store, worn or on show. Each place is tried with
// the stone absent from the earlier ones, so each expectation rests on a single place.
TEST_F(ExcursionRules, RuinNineAsksForTheLightStoneInUse) {
  const std::string refusal = "ヒカリのイシが必要です。（また取りに行こう。）";
  EXPECT_EQ(toUtf8(ruinRefusal(kLastRuin)), refusal);
  EXPECT_EQ(ruinRefusal(8), "");
  stock.items[kLightStone] = 1;
  EXPECT_EQ(ruinRefusal(kLastRuin), "") << "in store";
  stock.items[kLightStone] = 0;
  hero.equipped = kLightStone;
  EXPECT_EQ(ruinRefusal(kLastRuin), "") << "worn";
  // Taking the stone off first leaves the dungeon room as the one place that can satisfy the
  // check.
  hero.equipped = -1;
  dungeon.rooms[0][1].treasure = kLightStone;
  EXPECT_EQ(ruinRefusal(kLastRuin), "") << "on show in a room";
}

// Losing and escaping are tried before the win, while item 13 is still at 0, so a treasure handed
// out by mistake would show in the stock.
TEST_F(ExcursionRules, EachBattleResultInARuin) {
  const std::string lost = "ロスカルは病院へと運ばれた・・・\r所持金が半分になりました。";
  TExcursionOutcome o = ruinOutcome(3, kBattleLost);
  EXPECT_EQ(toUtf8(o.message), lost);
  EXPECT_EQ(o.next, TMainState::kDayMenu);
  EXPECT_TRUE(o.town_music);
  o = ruinOutcome(3, kBattleEscaped);
  EXPECT_EQ(toUtf8(o.message), "今回は収穫ゼロでした。");
  EXPECT_EQ(stock.items[13], 0) << "only a win finds the treasure";

  o = ruinOutcome(3, kBattleWon);
  EXPECT_EQ(toUtf8(o.message), "なんと、宝3を発見した！！");
  EXPECT_EQ(stock.items[13], 1);
  EXPECT_EQ(o.next, TMainState::kDayMenu);
  // The same ruin is won again with item 13 now in store. The message changes to the empty ruin,
  // since a treasure already owned is not found twice.
  o = ruinOutcome(3, kBattleWon);
  EXPECT_EQ(toUtf8(o.message), "残念ながら遺跡には何も無かった・・・") << "already in store";
  // Item 14 is ruin 4's treasure (10 + 4). Wearing it counts as owning it, so the win adds no
  // second copy and the stock stays at 0.
  hero.equipped = 14;
  EXPECT_EQ(toUtf8(ruinOutcome(4, kBattleWon).message), "残念ながら遺跡には何も無かった・・・");
  EXPECT_EQ(stock.items[14], 0);

  // A stopped battle gives neither a message nor a change of music, unlike the three finished
  // results above.
  o = ruinOutcome(3, kBattleStopped);
  EXPECT_TRUE(o.message.empty());
  EXPECT_FALSE(o.town_music);
  EXPECT_EQ(hero.stage, 0) << "no ruin but the last moves the story";
}

// Story progress does not depend on finding the treasure: item 19 is already in store, yet the
// stage goes from 15 to 16 and the story check follows at once, without the town music.
TEST_F(ExcursionRules, WinningInRuinNineMovesTheStoryOnEvenWithItsTreasureOwned) {
  hero.stage = 15;
  stock.items[19] = 1;  // ruin 9's treasure
  const TExcursionOutcome o = ruinOutcome(kLastRuin, kBattleWon);
  EXPECT_EQ(toUtf8(o.message), "残念ながら遺跡には何も無かった・・・");
  EXPECT_EQ(hero.stage, 16);
  EXPECT_EQ(o.next, TMainState::kStoryCheck);
  EXPECT_TRUE(o.at_once);
  EXPECT_FALSE(o.town_music);
  // The stage is already 16 here. Losing or escaping must neither advance it nor lead to the story
  // check.
  for (THeroBattleResult r : {kBattleLost, kBattleEscaped}) {
    EXPECT_EQ(ruinOutcome(kLastRuin, r).next, TMainState::kDayMenu);
    EXPECT_EQ(hero.stage, 16);
  }
}

// After the ending's "このまま店を続ける" the last ruin is still listed; a second win there is a
// ruin whose treasure is already taken, not the light stone lost (stage 17).
TEST_F(ExcursionRules, WinningInRuinNineAfterTheEndingStaysAtStageSixteen) {
  // Starting at 16 instead of 15 is the whole difference from the test before: the same win now
  // returns to the day menu like that of an ordinary ruin.
  hero.stage = 16;
  stock.items[19] = 1;
  TExcursionOutcome o = ruinOutcome(kLastRuin, kBattleWon);
  EXPECT_EQ(hero.stage, 16);
  EXPECT_EQ(toUtf8(o.message), "残念ながら遺跡には何も無かった・・・");
  EXPECT_EQ(o.next, TMainState::kDayMenu);
  EXPECT_FALSE(o.at_once);
  EXPECT_TRUE(o.town_music);
  // Its treasure carried off by a raid meanwhile: found again, and still no stage.
  stock.items[19] = 0;
  o = ruinOutcome(kLastRuin, kBattleWon);
  EXPECT_EQ(toUtf8(o.message), "なんと、宝9を発見した！！");
  EXPECT_EQ(stock.items[19], 1);
  EXPECT_EQ(hero.stage, 16);
  EXPECT_EQ(o.next, TMainState::kDayMenu);
}

// The range includes both of its ends: from 1 to 4, kinds 1 and 4 must turn up as well.
TEST_F(ExcursionRules, TheKindMetOnAGround) {
  capture_table[0].first_kind = capture_table[0].last_kind = 3;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(captureKind(0), 3);
  capture_table[1].first_kind = 1;
  capture_table[1].last_kind = 4;
  std::set<int32_t> met;
  // With four kinds, 400 draws leave practically no chance of missing one, so the exact set can be
  // compared.
  for (int i = 0; i < 400; ++i) met.insert(captureKind(1));
  EXPECT_EQ(met, (std::set<int32_t>{1, 2, 3, 4}));
  capture_table[2].first_kind = 4;  // reversed: the first kind, never past the range
  capture_table[2].last_kind = 2;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(captureKind(2), 4);
}

// The hut goes through its whole range in order: two monsters after the lost and escaped battles,
// three after a win, then four, where the next win has to ask for a release.
TEST_F(ExcursionRules, EachBattleResultOnAGround) {
  const std::string lost =
      "ロスカルは病院へと運ばれた・・・\r所持金が半分になりました。(Please Click!!)";
  EXPECT_EQ(toUtf8(captureOutcome(2, kBattleLost).message), lost);
  EXPECT_EQ(toUtf8(captureOutcome(2, kBattleEscaped).message),
            "今回は収穫ゼロでした。(Please Click!!)");
  EXPECT_EQ(hut.count, 2);

  TExcursionOutcome o = captureOutcome(2, kBattleWon);
  EXPECT_EQ(toUtf8(o.message), "魔物2の捕獲に成功しました！！");
  EXPECT_EQ(o.next, TMainState::kDayMenu);
  EXPECT_TRUE(o.town_music);
  ASSERT_EQ(hut.count, 3);
  EXPECT_EQ(hut.monsters[2].name, monster_table[2].name);

  // This fills the last free place, so the win below meets a full hut.
  addMonster(3);  // 4 of 4
  o = captureOutcome(4, kBattleWon);
  EXPECT_EQ(toUtf8(o.message), "飼育場所が一杯です。\r野に放つモンスターを決めてください。");
  EXPECT_EQ(o.next, TMainState::kCaptureRelease);
  EXPECT_FALSE(o.town_music);
  EXPECT_EQ(hut.count, 4) << "nothing added before the choice";
  // The argument is the kind just caught. The list holds the four hut monsters at 0 to 3 and the
  // newcomer at 4, the same numbering that releaseMonster takes as its choice.
  const std::vector<std::string> list = releaseList(4);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(toUtf8(list[4]), "魔物4") << "the new monster comes last";
}

// Fullness has to follow the roster's slots as well as the capacity. With a capacity of 30, a
// check against capacity alone would still report room at 20 monsters.
TEST_F(ExcursionRules, AHutWhoseCapacityPassesTheRosterIsFullAtTwentyMonsters) {
  hut.capacity = 30;
  while (hut.count < kRosterSlots) ASSERT_TRUE(addMonster(0));
  EXPECT_TRUE(hutFull());
  EXPECT_EQ(captureOutcome(1, kBattleWon).next, TMainState::kCaptureRelease);
}

// The first argument is the position in the release list, the second the kind waiting to come in.
// Position 4 is therefore the newcomer itself, and 0 to 3 are the monsters already in the hut.
TEST_F(ExcursionRules, TheFullHutReleasesTheOldOrTheNewMonster) {
  addMonster(2);
  addMonster(3);
  const TMonsterHut full = hut;
  TExcursionOutcome o = releaseMonster(4, 4);
  EXPECT_EQ(toUtf8(o.message), "魔物4をあきらめました。(Please Click!!)");
  EXPECT_EQ(o.next, TMainState::kDayMenu);
  EXPECT_EQ(hut, full) << "giving up the new one keeps the roster";

  // Removing position 1 closes the gap: old 2 moves to 1, old 3 to 2, and the newcomer of kind 4
  // goes in at 3, so the count stays at four.
  o = releaseMonster(1, 4);
  EXPECT_EQ(toUtf8(o.message),
            toUtf8(full.monsters[1].name) + "を野に放ちました。(Please Click!!)");
  ASSERT_EQ(hut.count, 4);
  EXPECT_EQ(hut.monsters[0].name, full.monsters[0].name);
  EXPECT_EQ(hut.monsters[1].name, full.monsters[2].name);
  EXPECT_EQ(hut.monsters[3].name, monster_table[4].name) << "the new one takes the last place";

  const TMonsterHut now = hut;
  // Position 5 is past the five entries. The hut is left alone and the state stays on the release
  // choice, so the player is asked again.
  o = releaseMonster(5, 4);
  EXPECT_TRUE(o.message.empty());
  EXPECT_EQ(o.next, TMainState::kCaptureRelease);
  EXPECT_EQ(hut, now);
}

// The rows fix the prices at 50, 150 and 200, each with one row a single coin short, where nothing
// may change. Caps are reached by overshooting: 40 + 30 HP stops at 50, or at 65 with a bonus of
// 15, and 2 + 10 SP stops at 4.
TEST_F(ExcursionRules, TheMentorsServicesTheirPricesAndCaps) {
  struct TCase {
    int32_t choice, money, hp, hp_bonus, sp, sp_bonus, anger;
    int32_t want_money, want_hp, want_sp, want_anger;
    bool paid;
  } cases[] = {
      // HP: +30 up to hp_max (50) + bonus
      {0, 300, 10, 0, 4, 0, 0, 250, 40, 4, 0, true},
      {0, 300, 40, 0, 4, 0, 0, 250, 50, 4, 0, true},
      {0, 300, 40, 15, 4, 0, 0, 250, 65, 4, 0, true},
      {0, 49, 10, 0, 4, 0, 0, 49, 10, 4, 0, false},
      {0, 50, 60, 0, 4, 0, 0, 0, 60, 4, 0, true},  // above the cap: kept, not lowered
      // SP: +10 (not 5) up to sp_max (4) + bonus
      {1, 300, 50, 0, 2, 0, 0, 150, 50, 4, 0, true},
      {1, 300, 50, 0, 0, 20, 0, 150, 50, 10, 0, true},
      {1, 149, 50, 0, 0, 0, 0, 149, 50, 0, 0, false},
      // Anger: -10, not below 0
      {2, 300, 50, 0, 4, 0, 35, 100, 50, 4, 25, true},
      {2, 200, 50, 0, 4, 0, 6, 0, 50, 4, 0, true},
      {2, 199, 50, 0, 4, 0, 35, 199, 50, 4, 35, false},
  };
  for (const TCase& c : cases) {
    hero.money = c.money;
    hero.hp = c.hp;
    hero.hp_bonus = c.hp_bonus;
    hero.sp = c.sp;
    hero.sp_bonus = c.sp_bonus;
    hero.anger = c.anger;
    const TMentorDeal d = mentorService(c.choice);
    const std::string where = std::to_string(c.choice) + " with " + std::to_string(c.money);
    EXPECT_EQ(hero.money, c.want_money) << where;
    EXPECT_EQ(hero.hp, c.want_hp) << where;
    EXPECT_EQ(hero.sp, c.want_sp) << where;
    EXPECT_EQ(hero.anger, c.want_anger) << where;
    EXPECT_EQ(toUtf8(d.message), c.paid ? "我らが秘術を見るがいい・・・(Please Click!!)"
                                        : "我らが秘術は安くはない・・・(Please Click!!)")
        << where;
    // The flash is present exactly when the service was paid for, so a refusal shows its message
    // alone.
    EXPECT_EQ(d.flash.has_value(), c.paid) << where;
  }
  // Enough for the three services in a row (50 + 150 + 200), so each one is paid and returns its
  // own colour.
  hero.money = 1000;
  EXPECT_EQ(mentorService(0).flash, (TColor{255, 255, 255}));
  EXPECT_EQ(mentorService(1).flash, (TColor{255, 255, 0}));
  EXPECT_EQ(mentorService(2).flash, (TColor{255, 0, 0}));
}

// The list grows at stages 5, 9, 12 and 15. Kind 0 is in none of the lists.
TEST_F(ExcursionRules, RoomKnowledgeByStageAndItsPrice) {
  struct TCase {
    int32_t stage;
    std::vector<int32_t> kinds;
  } cases[] = {
      {0, {1, 2}},
      {4, {1, 2}},
      {5, {1, 2, 3, 4}},
      {8, {1, 2, 3, 4}},
      {9, {1, 2, 3, 4, 5, 6}},
      {12, {1, 2, 3, 4, 5, 6, 7, 8}},
      {15, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const TCase& c : cases) {
    hero.stage = c.stage;
    EXPECT_EQ(teachableKinds(), c.kinds) << c.stage;
  }
  hero.money = 250;
  // Kind 3 costs 300 against 250 in hand, so it is refused, and its builds stay at -1, the mark of
  // a kind not yet learned.
  TMentorDeal d = learnKind(3);
  EXPECT_EQ(toUtf8(d.message), "我らが秘術は安くはない・・・(Please Click!!)");
  EXPECT_EQ(stock.room_builds[3], -1);
  EXPECT_EQ(hero.money, 250);
  // Kind 2 costs 200, which leaves 50, and its builds go from unlearned to the 2 set in the table.
  d = learnKind(2);
  EXPECT_EQ(toUtf8(d.message), "我らが秘術を知るがいい・・・(Please Click!!)");
  EXPECT_EQ(d.flash, (TColor{255, 0, 0}));
  EXPECT_EQ(stock.room_builds[2], 2);
  EXPECT_EQ(hero.money, 50);
  hero.stage = 5;
  EXPECT_EQ(teachableKinds(), (std::vector<int32_t>{1, 3, 4})) << "a known kind leaves the list";
}

// A healing costs 50 and gives up to 30 HP. A monster in full health is turned away without
// charge, which is why the money is still 60 after the first call.
TEST_F(ExcursionRules, MonsterHealing) {
  hero.money = 60;
  EXPECT_TRUE(healingAffordable());
  TMentorDeal d = healMonster(0);
  EXPECT_EQ(toUtf8(d.message), "回復の必要は無いようだが・・・(Please Click!!)");
  EXPECT_EQ(hero.money, 60);
  hut.monsters[0].hp = 25;
  d = healMonster(0);
  EXPECT_EQ(toUtf8(d.message), "我らが秘術を知るがいい・・・(Please Click!!)");
  EXPECT_EQ(hut.monsters[0].hp, 40) << "at most its hp_max";
  EXPECT_EQ(hero.money, 10);
  EXPECT_FALSE(healingAffordable());
  hut.monsters[1].hp = 5;
  // Exactly the price is enough. The second monster goes from 5 to 35, below its cap, which shows
  // the full 30 points.
  hero.money = 50;
  healMonster(1);
  EXPECT_EQ(hut.monsters[1].hp, 35);
  EXPECT_EQ(healMonster(2), TMentorDeal{}) << "past the roster: nothing";
}

// Taking a scene also marks it as shown, so the calls must stay in this order: a repeated call
// with the same visits or stage may return an empty list.
TEST_F(ExcursionRules, TheMentorsScenesByVisitsAndStage) {
  EXPECT_EQ(takeMentorScenes(), (std::vector<std::string>{sj("アイツ0")}));
  hero.mentor_visits = 1;
  EXPECT_TRUE(takeMentorScenes().empty()) << "the second scene waits for two earlier visits";
  hero.mentor_visits = 2;
  EXPECT_EQ(takeMentorScenes(), (std::vector<std::string>{sj("アイツ1")}));
  hero.mentor_visits = 40;
  EXPECT_TRUE(takeMentorScenes().empty()) << "there are two";
  // These are the stages at which the mentor's list of room kinds grows. The visit scenes are used
  // up by now, so the new-stock scene comes alone.
  for (int32_t stage : {5, 9, 12, 15}) {
    hero.stage = stage;
    EXPECT_EQ(takeMentorScenes(), (std::vector<std::string>{sj("アイツ新入荷")})) << stage;
    EXPECT_TRUE(takeMentorScenes().empty()) << "once per stage " << stage;
  }
  hero.stage = 6;
  EXPECT_TRUE(takeMentorScenes().empty());
}

// The values follow 79 minus the draw, so 0 to 159 runs from 79 down to -80. Draw 79 would give 0
// and gives 80 instead. Points are that percentage of the maximum, with halves rounded to the even
// number.
TEST_F(ExcursionRules, TheWalksPercentageAndPoints) {
  EXPECT_EQ(walkPercent(0), 79);
  EXPECT_EQ(walkPercent(78), 1);
  EXPECT_EQ(walkPercent(79), 80) << "never 0";
  EXPECT_EQ(walkPercent(80), -1);
  EXPECT_EQ(walkPercent(159), -80);
  EXPECT_EQ(walkPoints(50, 79), 40);  // 39.5 to even
  EXPECT_EQ(walkPoints(50, 77), 38);  // 38.5 to even
  EXPECT_EQ(walkPoints(50, -77), -38);
  EXPECT_EQ(walkPoints(4, 80), 3);    // 3.2
  EXPECT_EQ(walkPoints(4, -13), -1);  // -0.52
  EXPECT_EQ(walkPoints(4, 12), 0);    // 0.48
}

// Slot 0 holds the walk, 1 whether HP or SP is concerned, 2 the points, 3 the money roll, 4 and 5
// the hero's present HP and SP, and 6 the experience roll.
TEST_F(ExcursionRules, TheWalksDiceStayInTheirRanges) {
  hero.hp = 31;
  hero.sp = 3;
  std::set<int32_t> walks, kinds;
  int32_t low = 0, high = 0;
  for (uint64_t seed = 1; seed <= 600; ++seed) {
    seedRandom(seed);
    // Filling the slots with -7 first exposes any of the checked slots that the roll fails to
    // write, the zeros in 7 to 9 included.
    scene_vars.num.fill(-7);
    rollWalk();
    const auto& n = scene_vars.num;
    walks.insert(n[0]);
    kinds.insert(n[1]);
    EXPECT_EQ(scene_vars.strings[0], n[1] == 0 ? "HP" : "SP");
    const int32_t max = n[1] == 0 ? hero.hp_max : hero.sp_max;
    // For HP the bounds are -40 and 40 (80% of 50), for SP -3 and 3 (80% of 4, rounded).
    EXPECT_GE(n[2], walkPoints(max, -80));
    EXPECT_LE(n[2], walkPoints(max, 80));
    low = std::min(low, n[2]);
    high = std::max(high, n[2]);
    EXPECT_GE(n[3], 10);
    EXPECT_LE(n[3], 99);
    EXPECT_EQ(n[4], 31);
    EXPECT_EQ(n[5], 3);
    EXPECT_GE(n[6], 10);
    EXPECT_LE(n[6], 39);
    EXPECT_EQ(n[7], 0);
    EXPECT_EQ(n[8], 0);
    EXPECT_EQ(n[9], 0);
  }
  EXPECT_EQ(walks, (std::set<int32_t>{0, 1, 2}));
  EXPECT_EQ(kinds, (std::set<int32_t>{0, 1}));
  // Values beyond 30 either way can come from HP alone, as SP reaches 3 at most. They show that
  // the roll uses most of its width and both signs.
  EXPECT_LT(low, -30);
  EXPECT_GT(high, 30);
}

// Rest and market cost 1 SP, while training takes the amount in slot 8 instead. Resting with SP
// concerned pays first and then adds: 3 - 1 + 2 = 4. Rest keeps SP at 1 or more, but training may
// go below: 3 - 5 = -2. An outcome outside 0 to 2 changes nothing, not even SP.
TEST_F(ExcursionRules, EveryRowOfTheWalksOutcomes) {
  struct TCase {
    const char* what;
    int32_t outcome, concerns, points, money_roll, exp_roll, exp7, sp8;
    int32_t hp, sp, money, exp;
    int32_t want_hp, want_sp, want_money, want_exp;
  } cases[] = {
      {"rest, HP up", 0, 0, 12, 50, 20, 0, 0, 30, 3, 100, 0, 42, 2, 100, 0},
      {"rest, HP capped at hp_max", 0, 0, 40, 50, 20, 0, 0, 30, 3, 100, 0, 50, 2, 100, 0},
      {"rest, HP never below 1", 0, 0, -40, 50, 20, 0, 0, 30, 3, 100, 0, 1, 2, 100, 0},
      {"rest, SP up after its cost", 0, 1, 2, 50, 20, 0, 0, 30, 3, 100, 0, 30, 4, 100, 0},
      {"rest, SP capped at sp_max", 0, 1, 3, 50, 20, 0, 0, 30, 4, 100, 0, 30, 4, 100, 0},
      {"rest, SP never below 1", 0, 1, -3, 50, 20, 0, 0, 30, 1, 100, 0, 30, 1, 100, 0},
      {"training", 1, 0, 9, 50, 20, 27, 2, 30, 3, 100, 5, 30, 1, 100, 32},
      {"training below 1 SP", 1, 1, 9, 50, 20, 27, 5, 30, 3, 100, 5, 30, -2, 100, 32},
      {"market, a purse", 2, 0, 9, 50, 20, 0, 0, 30, 3, 100, 5, 30, 2, 150, 25},
      {"market, a purse at the cap", 2, 0, 9, 50, 20, 0, 0, 30, 3, 9980, 5, 30, 2, 9999, 25},
      {"market, sweets", 2, 1, 9, 50, 20, 0, 0, 30, 3, 100, 5, 30, 2, 50, 5},
      {"market, sweets at 0", 2, 1, 9, 50, 20, 0, 0, 30, 3, 20, 5, 30, 2, 0, 5},
      {"an unknown outcome", 3, 0, 9, 50, 20, 27, 2, 30, 3, 100, 5, 30, 3, 100, 5},
      {"a negative outcome", -1, 0, 9, 50, 20, 27, 2, 30, 3, 100, 5, 30, 3, 100, 5},
  };
  for (const TCase& c : cases) {
    hero.hp = c.hp;
    hero.sp = c.sp;
    hero.money = c.money;
    hero.exp = c.exp;
    // With the bonuses counted, the caps would be 60 and 14. The row with 30 + 40 HP must still
    // stop at 50, and the one with 4 - 1 + 3 SP at 4.
    hero.hp_bonus = hero.sp_bonus = 10;  // the walk's caps leave the bonus out
    // The order is fixed by slot number: the outcome is read from slot 9, not from slot 0 where
    // the roll puts the walk, and slots 4 and 5 repeat the hero's HP and SP as rollWalk stores
    // them.
    scene_vars.num = {0,    c.concerns, c.points, c.money_roll, c.hp,
                      c.sp, c.exp_roll, c.exp7,   c.sp8,        c.outcome};
    applyWalkOutcome();
    EXPECT_EQ(hero.hp, c.want_hp) << c.what;
    EXPECT_EQ(hero.sp, c.want_sp) << c.what;
    EXPECT_EQ(hero.money, c.want_money) << c.what;
    EXPECT_EQ(hero.exp, c.want_exp) << c.what;
  }
}

}  // namespace
