// The shop day's states in order, with visitors, raids and scenes given by the test and the
// player's clicks answered from a list.
#include <gtest/gtest.h>

#include "dungeon/floor_model.h"
#include "flow/flow_context.h"
#include "flow/state_table.h"
#include "support/town_fixture.h"

namespace {

// The state routines run unchanged; only the visitor, raid and scene services in ctx are replaced.
// The replacements change the same global day totals that the states later apply, so a test can
// work out its results from fixed sums.
class ShopDayTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    hero.money = 200;
    hut.tax = 10;
    // Takes the next entry of visits. Once the list is empty the default TVisit is used: result 0,
    // a visitor let in, from party 0. Result 1 is a visitor turned away and costs 3 reputation.
    ctx.shop_day.services.visitor = [this](int32_t& party) {
      const TVisit v = visits.empty() ? TVisit{} : visits.front();
      if (!visits.empty()) visits.erase(visits.begin());
      party = v.party;
      if (v.result == 1) day_reputation_change -= 3;
      return v.result;
    };
    ctx.shop_day.services.raid = [this](const TPartyData& p) {
      // The party's number is its distance from the start of party_table. This holds only while
      // the reference points into the table itself; a copy of the party would give a meaningless
      // number.
      raided.push_back(&p - party_table.data());
      day_sales += 30;
      day_reputation_change += 4;
      return raid_result;
    };
    // A scene's result is true when it played to its end. Tests set on_scene to read or answer
    // scene_vars while the scene is up, or to return false as a closed window does.
    ctx.shop_day.services.play = [this](const std::string& label) {
      scenes.push_back(toUtf8(label));
      if (on_scene) return on_scene(toUtf8(label));
      return true;
    };
  }

  // Runs the states from `from` until the day hands over (story check or day menu) or the
  // program stops; gives the state it stopped at.
  TMainState runDay(TMainState from, std::deque<TAnswer> answers) {
    answer(std::move(answers));
    TMainState s = from;
    // The guard ends the loop if the states go round without handing over; running turns false
    // when the window is closed.
    for (int guard = 0; guard < 50 && running; ++guard) {
      if (s == TMainState::kStoryCheck || s == TMainState::kDayMenu) break;
      s = stateEntry(s)->routine(ctx).next;
    }
    return s;
  }

  struct TVisit {
    int32_t result = 0;
    int32_t party = 0;
  };
  TFlowContext ctx;
  std::vector<TVisit> visits;
  std::vector<std::ptrdiff_t> raided;
  std::vector<std::string> scenes;
  std::function<bool(const std::string&)> on_scene;
  int32_t raid_result = 0;
};

TEST_F(ShopDayTest, ARoomWithoutAWayKeepsTheShopShutAndSaysWhatToDo) {
  roomOf(dungeon, 0, 1) = roomOf(dungeon, 0, 0);  // a room beside the entrance, joined to nothing
  roomOf(dungeon, 0, 1).left = 8;
  roomOf(dungeon, 0, 1).right = 10;
  // The check comes before anything of the day is spent, so the whole hero record must come back
  // equal. The one click dismisses the notice.
  const THeroStatus before = hero;
  EXPECT_EQ(runDay(TMainState::kOpenShop, {anyClick()}), TMainState::kDayMenu);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(toUtf8(seen[0].text),
            "1階の部屋に通路がない部屋があります。\r増改築で通路（30円）を繋ぐか、その部屋を撤去"
            "して下さい。(Please Click!!)");
  EXPECT_EQ(hero, before) << "no day and no stamina spent";
  EXPECT_TRUE(raided.empty());
}

// A lone entrance needs no passage, although any further room does. With both visitors let in, the
// single answer is used by the results, since the replaced raids do not wait for clicks.
TEST_F(ShopDayTest, TheEntranceAloneOpens) {
  visits = {{0, 20}, {0, 21}};
  EXPECT_EQ(runDay(TMainState::kOpenShop, {anyClick()}), TMainState::kStoryCheck);
  EXPECT_EQ(raided, (std::vector<std::ptrdiff_t>{20, 21}));
  EXPECT_EQ(hero.day, 1);
}

TEST_F(ShopDayTest, TwoVisitsOneTurnedAwayThenTheResults) {
  visits = {{1, 3}, {0, 12}};
  // The day becomes 2, which keeps the month's settlement and its extra wait out of this test.
  hero.day = 1;
  EXPECT_EQ(runDay(TMainState::kOpenShop, {anyClick()}), TMainState::kStoryCheck);
  EXPECT_EQ(raided, (std::vector<std::ptrdiff_t>{12}));
  EXPECT_EQ(visits_today, 2);
  ASSERT_EQ(seen.size(), 1u) << "the results wait for a click";
  const std::string results = toUtf8(seen[0].text);
  EXPECT_NE(results.find("売上金：30円"), std::string::npos) << results;
  // The visitor turned away costs 3 and the raid brings 4, so the change is 1. The results already
  // show the money after the sales, 200 + 30 = 230.
  EXPECT_NE(results.find("基本評価の増減：1pt"), std::string::npos) << results;
  EXPECT_NE(results.find("所持金 : 230円"), std::string::npos) << results;
  EXPECT_EQ(hero.money, 230);
  EXPECT_EQ(hero.reputation, 1);
  EXPECT_EQ(hero.day, 2);
  // The totals are cleared once applied; left standing, they would be added again on the next day.
  EXPECT_EQ(day_sales, 0);
  EXPECT_TRUE(scenes.empty());
}

TEST_F(ShopDayTest, TwoVisitorsTurnedAwayMeanNoRaid) {
  visits = {{1, 0}, {1, 10}};
  hero.reputation = 10;
  // An old value is put here so that the check below fails if only a raid recorded the day's
  // party. Two refusals take the reputation from 10 to 4.
  visiting_party = 25;  // yesterday's party
  EXPECT_EQ(runDay(TMainState::kOpenShop, {anyClick()}), TMainState::kStoryCheck);
  EXPECT_TRUE(raided.empty());
  EXPECT_EQ(hero.reputation, 4);
  EXPECT_EQ(visiting_party, 10) << "a visitor turned away is still the day's visitor";
}

TEST_F(ShopDayTest, LevelScenesCarryTheGainsAndTheChosenTraining) {
  hero.level = 27;
  hero.exp = 100;
  TMonsterData& m = hut.monsters[1];
  m.exp = 130;
  m.level = 4;
  m.attack = 9;
  m.defence = 6;
  m.picture = 7;
  hut.monsters[0].exp = 20;
  // The scenes share one set of variables, so each scene's numbers are copied while it plays,
  // before the next scene overwrites them.
  std::array<int32_t, 10> hero_vars{}, monster_vars{};
  std::string name;
  on_scene = [&](const std::string& label) {
    if (label == "ノアLVアップ") hero_vars = scene_vars.num;
    if (label == "魔物LVアップ") {
      monster_vars = scene_vars.num;
      name = toUtf8(scene_vars.player_name);
      // The scene's answer comes back in slot 0. Answer 2 trains attack: 9 + 5 = 14, with defence
      // 6 - 1 = 5.
      scene_vars.num[0] = 2;
    }
    return true;
  };
  const int32_t hp_max = hero.hp_max;
  EXPECT_EQ(runDay(TMainState::kDayEnd, {anyClick()}), TMainState::kStoryCheck);
  EXPECT_EQ(scenes, (std::vector<std::string>{"ノアLVアップ", "魔物LVアップ"}));
  EXPECT_EQ(hero.level, 28);
  EXPECT_EQ(hero.hp_max, hp_max + 5);
  // Slots 1 to 5 carry the gains of level 28, the level reached, where an SP point is added; level
  // 27 would show 0 in slot 2.
  EXPECT_EQ((std::array{hero_vars[1], hero_vars[2], hero_vars[3], hero_vars[4], hero_vars[5]}),
            (std::array{5, 1, 4, 4, 4}));
  // The scene gets the monster's strengths from before the training, 9 and 6, because the player
  // has not chosen yet.
  EXPECT_EQ(monster_vars[1], 7);
  EXPECT_EQ(monster_vars[4], 9);
  EXPECT_EQ(monster_vars[5], 6);
  EXPECT_EQ(name, "ツノネズミ");
  EXPECT_EQ(m.level, 5);
  EXPECT_EQ(m.exp, 0);
  EXPECT_EQ(m.attack, 14);
  EXPECT_EQ(m.defence, 5);
  EXPECT_EQ(hut.monsters[0].level, monster_table[0].level) << "20 experience: no level";
}

TEST_F(ShopDayTest, EveryFifthDayEndsTheMonth) {
  // The day is counted up first and then tested, so 4 and 9 end a month (5 and 10) while 0 does
  // not.
  for (int32_t day : {0, 1, 2, 3, 4, 8, 9}) {
    hero.day = day;
    hero.money = 9000;  // enough, and the hut's offer declined
    on_scene = [](const std::string&) {
      scene_vars.num[0] = 1;
      return true;
    };
    const bool month = (day + 1) % 5 == 0;
    std::deque<TAnswer> clicks{anyClick()};
    if (month) clicks.push_back(anyClick());
    EXPECT_EQ(runDay(TMainState::kDayEnd, clicks), TMainState::kStoryCheck) << day;
    EXPECT_EQ(hero.day, day + 1);
    // The count covers one pass of the loop: the results alone, or the results and then the
    // settlement.
    EXPECT_EQ(seen.size(), month ? 2u : 1u) << "day " << day;
    if (month) {
      EXPECT_NE(toUtf8(seen[1].text).find("一月の決済"), std::string::npos);
    }
  }
}

// The settlement darkens the screen as the day left it: a level scene's last picture stays
// around the panel and shows, a hundred darker, under its text.
TEST_F(ShopDayTest, TheMonthDarkensTheScreenAsItStands) {
  constexpr TColor kLeftBehind{180, 150, 120};
  base_picture.fill({0, 0, 792, 616}, kLeftBehind);
  back_picture.fill({0, 0, 792, 616}, kLeftBehind);
  EXPECT_EQ(runDay(TMainState::kMonthEnd, {anyClick()}), TMainState::kStoryCheck);
  for (const TPicture* p : {&base_picture, &back_picture}) {
    EXPECT_EQ(p->pixel(100, 100), kLeftBehind) << "outside the panel";
    // Each colour channel loses 100: 180, 150, 120 become 80, 50, 20. Both pictures are checked,
    // so darkening just one of them fails.
    EXPECT_EQ(p->pixel(530, 470), (TColor{80, 50, 20})) << "inside, below the text";
  }
}

TEST_F(ShopDayTest, AMonthTheMoneyCannotPayLeavesItNegativeAndOffersNothing) {
  hero.money = 12;
  hero.anger = 30;  // 20 円 of repayment, 10 of tax
  EXPECT_EQ(runDay(TMainState::kMonthEnd, {anyClick()}), TMainState::kStoryCheck);
  // 12 - 20 - 10 is already -18 before the feed is taken, and that debt is kept. With less than
  // 100 left, the enlargement scene is not played.
  EXPECT_EQ(hero.money, 12 - 20 - 10 - feedTotal());
  EXPECT_NE(toUtf8(seen[0].text).find("借金返済失敗・・・"), std::string::npos);
  EXPECT_TRUE(scenes.empty()) << "no enlargement without money";
}

TEST_F(ShopDayTest, TheHutIsEnlargedOnlyWhenThePlayerSaysSo) {
  for (int32_t answer_given : {0, 1}) {
    hero.money = 500;
    hero.anger = 0;
    hut.capacity = 6;
    hut.tax = 10;
    on_scene = [answer_given](const std::string&) {
      scene_vars.num[0] = answer_given;
      return true;
    };
    EXPECT_EQ(runDay(TMainState::kMonthEnd, {anyClick()}), TMainState::kStoryCheck);
    // With no anger the repayment is 5. The settlement takes the old tax of 10 first; the
    // enlargement then costs 100 and raises the tax to 20 for later months.
    const int32_t after_month = 500 - 5 - 10 - feedTotal();
    if (answer_given == 0) {
      EXPECT_EQ(hero.money, after_month - 100);
      EXPECT_EQ(hut.capacity, 7);
      EXPECT_EQ(hut.tax, 20);
    } else {
      EXPECT_EQ(hero.money, after_month);
      EXPECT_EQ(hut.capacity, 6);
      EXPECT_EQ(hut.tax, 10);
    }
  }
  // A scene that gives no answer builds nothing, even with a 0 left from an earlier scene.
  scene_vars.num[0] = 0;
  // This scene leaves slot 0 alone, and 0 means yes. The capacity can stay at 6 only if the slot
  // is given another value before the scene is played.
  on_scene = [](const std::string&) { return true; };
  hut.capacity = 6;
  runDay(TMainState::kMonthEnd, {anyClick()});
  EXPECT_EQ(hut.capacity, 6);
}

// The window closes at `closing_scene`, or at the first wait the answers do not cover, or in
// the raid when raid_closes is set: afterwards the game stands as the shop opened.
class ShopDayClosedTest : public ShopDayTest {
 protected:
  void closeDuringTheDay(bool raid_closes, std::deque<TAnswer> answers,
                         const std::string& closing_scene) {
    // Both the hero and the first monster have enough experience for a level, so that both level
    // scenes come if the day gets that far. The copies are taken after this, as the state to
    // return to.
    hero.exp = 100;
    hut.monsters[0].exp = 100;
    const THeroStatus hero_before = hero;
    const TMonsterHut hut_before = hut;
    visits = {{0, 20}, {0, 21}};
    ctx.shop_day.services.raid = [this, raid_closes](const TPartyData& p) {
      raided.push_back(&p - party_table.data());
      day_sales += 80;
      // A change to the hut as well as to the sales gives the restoring something to undo in both
      // records.
      hut.monsters[0].hp = 0;
      if (!raid_closes) return 0;
      running = false;
      return -1;
    };
    // An empty closing_scene matches no label, so in those tests the scenes play on and the window
    // closes elsewhere.
    on_scene = [closing_scene](const std::string& label) {
      if (label != closing_scene) return true;
      running = false;
      return false;
    };
    runDay(TMainState::kOpenShop, std::move(answers));
    EXPECT_FALSE(running);
    EXPECT_FALSE(raided.empty());
    EXPECT_EQ(hero, hero_before);
    EXPECT_EQ(hut, hut_before);
    // The raid added 80 to the sales. An abandoned day must drop its totals too, or they would be
    // paid out with the next day.
    EXPECT_EQ(day_sales, 0);
  }
};

TEST_F(ShopDayClosedTest, DuringARaid) { closeDuringTheDay(true, {}, ""); }

// Both raids are over when the results wait, so everything they changed has to be taken back.
TEST_F(ShopDayClosedTest, AtTheResults) { closeDuringTheDay(false, {closeWindow()}, ""); }

// The latest of the three moments: the results have been clicked and the hero's level scene has
// played, yet the hero must still equal the copy taken before opening.
TEST_F(ShopDayClosedTest, InAMonstersLevelScene) {
  closeDuringTheDay(false, {anyClick()}, "魔物LVアップ");
  EXPECT_EQ(scenes, (std::vector<std::string>{"ノアLVアップ", "魔物LVアップ"}));
}

}  // namespace
