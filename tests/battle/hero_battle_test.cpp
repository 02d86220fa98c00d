// Whole battles on the headless screen: every result, the command menu the player is offered,
// the order of the turns, the runner's view of a battle, and the window closed mid-fight.
#include "battle/hero_battle.h"

#include <gtest/gtest.h>

#include "battle/battle_dump.h"
#include "battle/battle_state.h"
#include "battle/battle_status.h"
#include "gfx/layout.h"
#include "input/mode_hooks.h"
#include "platform/random.h"
#include "platform/runner_hooks.h"
#include "sound/tnoty.h"
#include "support/town_fixture.h"

namespace {

// Plays whole battles against a headless town game and checks what the player was shown, what was
// heard and what the hero has left. Each test adjusts foe and the global hero, queues the player's
// answers with answer(), then calls heroBattle(), which uses them up as it waits. Afterwards the
// waits it went through are read from seen, and the effect sounds from effects. The answers must
// be queued before the call, in the order the battle asks for them.
class HeroBattleTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    sound_player = std::make_unique<Tnoty>();
    setSoundObserver([this](const TSoundNote& n) {
      // Other packs' sounds are left out, so the tests can compare the exact list of effects.
      if (n.pack_path.ends_with("sound2.dat")) effects.push_back(n.entry);
    });
    seedRandom(11);
    foe.picture = 0;
    foe.name = sj("ポヨン");
    foe.hp = foe.hp_max = 1;
    // With no SP, and a maximum of 0 that guarding can't raise, each attack this foe draws turns
    // into a guard. It therefore guards whatever the seed, until a test gives it SP.
    foe.sp = foe.sp_max = 0;
    foe.behaviour = 1;  // never runs away
    foe.exp = 6;
  }
  void TearDown() override {
    // The observer holds this fixture's pointer, so it goes before the player and the fixture do.
    setSoundObserver({});
    sound_player.reset();
    TownTest::TearDown();
  }

  // The labels of a menu wait's entries, by index.
  static std::vector<std::pair<int32_t, std::string>> menuOf(const TWaitState& w) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const TWaitTarget& t : w.targets) out.emplace_back(t.index, toUtf8(t.label));
    return out;
  }

  TMonsterData foe;
  std::vector<int32_t> effects;  // entries of the effects pack started
};

TEST_F(HeroBattleTest, AStrongBlowWinsAndBringsExperience) {
  answer({anyClick(), entry("強撃"), anyClick(), anyClick(), anyClick()});
  EXPECT_EQ(heroBattle(true, 0, foe), kBattleWon);

  // ASSERT rather than EXPECT: the lines below index up to seen[4].
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].kind, TWaitKind::MessageClick);
  EXPECT_EQ(toUtf8(seen[0].text), "ポヨンが現れた！！");
  EXPECT_EQ(seen[1].kind, TWaitKind::Menu);
  EXPECT_EQ(seen[1].mode, 1);
  const std::vector<std::pair<int32_t, std::string>> all{
      {0, "攻撃"}, {1, "強撃"}, {2, "防御"}, {3, "逃走"}};
  EXPECT_EQ(menuOf(seen[1]), all);
  // D = 3 against a guard that a strong blow breaks: Round(4.5) = 4.
  EXPECT_EQ(toUtf8(seen[2].text),
            "＞＞ロスカルの攻撃\rポヨンの防御を撃ち崩した。\rポヨンに4のダメージを与えた。");
  EXPECT_EQ(toUtf8(seen[3].text), "ポヨンを倒した！！");
  // At level 1 the foe's 6 points count two and a half times: 6 * 2.5 = 15.
  EXPECT_EQ(toUtf8(seen[4].text), "ロスカルは15の経験値を得た。");
  EXPECT_EQ(effects, (std::vector<int32_t>{1, 13}));

  EXPECT_EQ(hero.exp, 15);
  // The one blow cost 1 of his 4 SP.
  EXPECT_EQ(hero.sp, 3);
  EXPECT_EQ(hero.hp, 50);
  // The battle window has faded into the status screen.
  for (int32_t y = kBattleWindow.top; y < kBattleWindow.bottom; y += 37)
    for (int32_t x = kBattleWindow.left; x < kBattleWindow.right; x += 41)
      ASSERT_EQ(back_picture.pixel(x, y), base_picture.pixel(x, y)) << x << "," << y;
  EXPECT_EQ(runningBattle(), nullptr);
  EXPECT_FALSE(battleHoverPanel());
  EXPECT_TRUE(hp->messages().empty());  // the place and the monster are in their packs
}

TEST_F(HeroBattleTest, GuardingUntilHeFallsCostsHalfTheMoney) {
  hero.hp = 5;
  hero.hp_bonus = 3;
  foe.hp = foe.hp_max = 100;
  foe.sp = foe.sp_max = 10;
  foe.attack = 60;
  foe.speed = 20;
  foe.behaviour = 2;
  // How many rounds he lasts depends on the draws, so there are more answers than needed.
  answer(std::deque<TAnswer>(30, entry("防御")));
  EXPECT_EQ(heroBattle(false, 0, foe), kBattleLost);
  // Defeat refills HP to hp_max plus hp_bonus, 50 + 3, not to the 5 he came with.
  EXPECT_EQ(hero.hp, 53);
  EXPECT_EQ(hero.sp, 0);
  EXPECT_EQ(hero.money, 150);
  EXPECT_EQ(hero.exp, 0);
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.back(), 12);
}

TEST_F(HeroBattleTest, AFastHeroGetsAwayForOneSp) {
  hero.speed = 30;
  foe.hp = foe.hp_max = 100;
  // The foe can only guard, and a guarding monster lets him go, so no draw can spoil the escape.
  answer({anyClick(), entry("逃走"), anyClick()});
  EXPECT_EQ(heroBattle(true, 1, foe), kBattleEscaped);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(toUtf8(seen[2].text), "＞＞ロスカルの攻撃\rロスカルは戦闘から上手く逃げ切った。");
  EXPECT_EQ(hero.sp, 3);
  EXPECT_EQ(effects, (std::vector<int32_t>{13}));
}

TEST_F(HeroBattleTest, AMonsterThatRunsOffCostsTheGuardingHeroNothing) {
  hero.sp = 2;  // guarding never raises it above what he came with
  foe.hp = 5;
  foe.hp_max = 10;  // hurt, so the shy kind runs
  foe.speed = 100;
  foe.behaviour = 5;
  // The foe flees on draws 60 to 99 and otherwise guards for want of SP. It may take several
  // rounds, but it can't hurt him meanwhile.
  answer(std::deque<TAnswer>(40, entry("防御")));
  EXPECT_EQ(heroBattle(false, 0, foe), kBattleEscaped);
  EXPECT_EQ(hero.sp, 2);
  EXPECT_EQ(hero.hp, 50);
}

TEST_F(HeroBattleTest, OnlyTheCommandsHisSpPaysForAreOffered) {
  // Entries keep their command numbers when others are left out: with 0 SP the menu starts at 2.
  const std::vector<std::pair<int32_t, std::string>> offered[] = {
      {{2, "防御"}, {3, "逃走"}},
      {{0, "攻撃"}, {2, "防御"}, {3, "逃走"}},
      {{0, "攻撃"}, {1, "強撃"}, {2, "防御"}, {3, "逃走"}},
  };
  for (int32_t sp = 0; sp < 3; ++sp) {
    // A fresh hero each round, as the last escape changed his SP.
    newGame();
    hero.sp = sp;
    hero.speed = 30;  // gets away at once
    answer({anyClick(), entry("逃走"), anyClick()});
    EXPECT_EQ(heroBattle(true, 0, foe), kBattleEscaped);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(menuOf(seen[1]), offered[sp]) << "sp " << sp;
    EXPECT_EQ(toUtf8(seen[1].text), "");
  }
}

TEST_F(HeroBattleTest, EqualSpeedsLetTheMonsterGoFirst) {
  // 100 HP outlasts the hero's blow, so the fight reaches a second menu, where the window closes.
  foe.hp = foe.hp_max = 100;
  foe.speed = 10;
  answer({anyClick(), entry("攻撃"), anyClick(), anyClick(), closeWindow()});
  EXPECT_EQ(heroBattle(true, 0, foe), kBattleStopped);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(toUtf8(seen[2].text), "＞＞ポヨンの攻撃\rポヨンは身構えた。");
  // Only the heading is compared; it is enough to show whose turn came second.
  EXPECT_EQ(toUtf8(seen[3].text).substr(0, std::string("＞＞ロスカルの攻撃").size()),
            "＞＞ロスカルの攻撃");
  EXPECT_EQ(seen[4].kind, TWaitKind::Menu);
}

TEST_F(HeroBattleTest, TheWindowClosedMidFightLeavesEverythingAsItWas) {
  bool window_pair_back = false;
  setHandlers({[&](TMouseButton, int32_t, int32_t) { window_pair_back = true; }, {}});
  foe.hp = foe.hp_max = 100;
  const THeroStatus before = hero;
  // One exchange (the hero strikes, the monster guards), then the window goes.
  answer({anyClick(), entry("攻撃"), anyClick(), anyClick(), closeWindow()});
  EXPECT_EQ(heroBattle(true, 0, foe), kBattleStopped);
  EXPECT_FALSE(running);
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(hero, before);  // the SP the blow cost is not kept
  EXPECT_EQ(runningBattle(), nullptr);
  EXPECT_FALSE(battleHoverPanel());
  // The battle puts its own mouse handlers in place while it runs. Calling the current one shows
  // that the pair set above is back.
  currentHandlers().up(TMouseButton::Left, 0, 0);
  EXPECT_TRUE(window_pair_back);
}

TEST_F(HeroBattleTest, TheRunnerSeesTheBattleWhileItRuns) {
  registerBattleDump();
  const auto battleJson = [] {
    for (const auto& [name, write] : dumpSections())
      if (name == "battle") {
        TJsonWriter j;
        write(j);
        return j.str();
      }
    // Tells a section that was not registered from one that writes null.
    return std::string("missing");
  };
  std::string during;
  hp->setSleepHook([&](uint32_t) {
    // The hook runs at each sleep. Waiting until the last event is consumed keeps it from clicking
    // twice for one message.
    if (hp->pendingEvents() > 0 || !waitingForPlayer()) return;
    if (currentWait().kind == TWaitKind::Menu) {
      during = battleJson();
      EXPECT_TRUE(dumpSectionShown("battle"));
      hp->pushEvent({TPlatformEvent::Kind::Close});
    } else {
      pushClick(400, 300, TMouseButton::Left);
    }
  });
  EXPECT_EQ(heroBattle(true, 0, foe), kBattleStopped);
  EXPECT_NE(during.find("\"phase\":\"command\""), std::string::npos) << during;
  EXPECT_NE(during.find("\"name\":\"ポヨン\""), std::string::npos) << during;
  EXPECT_NE(during.find("\"hero_hp\":50,\"hero_sp\":4"), std::string::npos) << during;
  // -1 stands in the dump as long as the battle has no result.
  EXPECT_NE(during.find("\"result\":-1"), std::string::npos) << during;
  EXPECT_EQ(battleJson(), "null");
  EXPECT_FALSE(dumpSectionShown("battle")) << "out of the dump once the battle is over";
}

TEST_F(HeroBattleTest, TheStatusHoldsTheHerosFiguresToTheirGauges) {
  hero.hp = 70;
  hero.hp_max = 50;
  hero.hp_bonus = 5;
  hero.sp = -2;
  drawBattleStatus(back_picture);
  // Drawing writes back to hero: 70 is cut to 50 + 5, and -2 is raised to 0.
  EXPECT_EQ(hero.hp, 55);
  EXPECT_EQ(hero.sp, 0);
  // Two pixels inside the corner, a full gauge shows its colour and an empty one the grey.
  EXPECT_EQ(back_picture.pixel(kBattleHpGauge.left + 2, kBattleHpGauge.top + 2),
            (TColor{255, 0, 0}));
  EXPECT_EQ(back_picture.pixel(kBattleSpGauge.left + 2, kBattleSpGauge.top + 2),
            (TColor{128, 128, 128}));
}

}  // namespace
