// The enhanced look's battle shows the monster's strength: its name and HP gauge above the
// battle window, shrinking as blows land; the classic look leaves that place as it was.
#include <gtest/gtest.h>

#include "battle/hero_battle.h"
#include "gfx/layout.h"
#include "platform/look_setting.h"
#include "platform/random.h"
#include "sound/tnoty.h"
#include "support/town_fixture.h"

namespace {

class BattleLookTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    sound_player = std::make_unique<Tnoty>();
    seedRandom(11);
    foe.picture = 0;
    foe.name = sj("ポヨン");
    foe.hp = foe.hp_max = 100;
    foe.behaviour = 1;  // never runs away
  }
  void TearDown() override {
    sound_player.reset();
    setClassicLook(true);
    TownTest::TearDown();
  }
  // One exchange, then the window closes at the next command menu with the picture standing.
  void fightOneExchange() {
    answer({anyClick(), entry("攻撃"), anyClick(), anyClick(), closeWindow()});
    EXPECT_EQ(heroBattle(true, 0, foe), kBattleStopped);
  }
  static bool isGaugeRed(TColor c) { return c.r > 180 && c.g < 80 && c.b < 80; }
  TMonsterData foe;
};

TEST_F(BattleLookTest, TheEnhancedGaugeShowsWhatTheMonsterHasLeft) {
  setClassicLook(false);
  fightOneExchange();
  const TRect g = kBattleEnemyHpGauge;
  const int32_t mid = (g.top + g.bottom) / 2;
  // The game's gauges empty from the left: the blow took the left end, the right end is held.
  EXPECT_TRUE(isGaugeRed(back_picture.pixel(g.right - 2, mid)));
  EXPECT_FALSE(isGaugeRed(back_picture.pixel(g.left + 2, mid)));
  int32_t red = 0;
  for (int32_t x = g.left; x < g.right; ++x) red += isGaugeRed(back_picture.pixel(x, mid));
  EXPECT_GT(red, 0);
  EXPECT_LT(red, g.width());
}

TEST_F(BattleLookTest, TheClassicScreenHasNoEnemyBox) {
  setClassicLook(true);
  fightOneExchange();
  const TRect g = kBattleEnemyHpGauge;
  for (int32_t x = g.left; x < g.right; x += 7)
    EXPECT_FALSE(isGaugeRed(back_picture.pixel(x, (g.top + g.bottom) / 2))) << x;
}

}  // namespace
