// The battle's rules: the damage formula, the monster's choices, each pairing of actions, the
// escapes, the bookkeeping of a turn and the ends of a battle.
#include "battle/battle_rules.h"

#include <gtest/gtest.h>

#include "battle/battle_bookkeeping.h"
#include "platform/random.h"
#include "state/state_records.h"
#include "text/cp932.h"

namespace {

// Seeds the generator so that its next draw of Random(n) gives r.
void seedGiving(int32_t n, int32_t r) {
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    seedRandom(seed);
    if (Random(n) == r) {
      seedRandom(seed);
      return;
    }
  }
  FAIL() << "no seed draws " << r << " of " << n;
}

TMonsterData monster(int32_t behaviour = 0) {
  TMonsterData m;
  m.name = sj("ポヨン");
  m.hp = m.hp_max = 20;
  m.sp = m.sp_max = 5;
  m.behaviour = behaviour;
  return m;
}

TEST(BattleDamage, FollowsTheFormulaWithItsRounding) {
  struct TCase {
    int32_t attack, defence, draw, damage;
  };
  const TCase cases[] = {
      {10, 10, 0, 2},    // no lead over the defence: a fifth of the attack
      {100, 0, 0, 90},   // the lead is capped at 70
      {100, 0, 9, 99},   //   and the random part stays below a tenth
      {50, 30, 0, 12},   // 12.5 rounds to even, down
      {50, 30, 1, 14},   // 13.5 rounds to even, up
      {100, 61, 0, 28},  // the lead 8.5 rounds down to 8
      {100, 63, 0, 26},  // the lead 5.5 rounds up to 6
      {5, 0, 0, 1},      // a tenth of 5 rounds to 0: no random part at all
      {14, 0, 0, 5},     // 2.8 + 1.96
      {20, 100, 1, 5},   // a strong defence still lets a fifth through
      {-10, 0, 0, 0},    // a negative attack deals nothing rather than a turn's code
  };
  for (const TCase& c : cases) {
    const int32_t bound = (c.attack * 10 + 50) / 100;  // Round(0.1 a) for these cases
    seedGiving(bound > 0 ? bound : 1, c.draw);
    EXPECT_EQ(battleDamage(c.attack, c.defence), c.damage)
        << "attack " << c.attack << " defence " << c.defence << " draw " << c.draw;
  }
}

TEST(MonsterChoice, EachBehaviourByItsBands) {
  struct TCase {
    int32_t behaviour, sp, hp, draw, action;
  };
  constexpr int32_t A = kActionAttack, S = kActionStrong, G = kActionGuard, E = kActionEscape;
  const TCase cases[] = {
      {0, 5, 20, 0, A},
      {0, 5, 20, 39, A},
      {0, 5, 20, 40, S},
      {0, 5, 20, 79, S},
      {0, 5, 20, 80, G},
      {0, 5, 20, 94, G},
      {0, 5, 20, 95, E},
      {0, 5, 20, 99, E},
      {1, 5, 20, 59, A},
      {1, 5, 20, 60, S},
      {1, 5, 20, 97, S},
      {1, 5, 20, 98, G},
      {1, 5, 20, 99, G},
      {2, 5, 20, 19, A},
      {2, 5, 20, 20, S},
      {2, 5, 20, 97, S},
      {2, 5, 20, 98, G},
      {3, 5, 20, 39, A},
      {3, 5, 20, 40, S},
      {3, 5, 20, 59, S},
      {3, 5, 20, 60, G},
      {3, 5, 20, 89, G},
      {3, 5, 20, 90, E},
      {4, 5, 20, 19, A},
      {4, 5, 20, 20, S},
      {4, 5, 20, 59, S},
      {4, 5, 20, 60, G},
      {4, 5, 20, 89, G},
      {4, 5, 20, 90, E},
      {5, 5, 20, 9, A},
      {5, 5, 20, 10, S},
      {5, 5, 20, 19, S},
      {5, 5, 20, 20, G},
      {5, 5, 20, 59, G},
      {5, 5, 20, 60, A},
      {5, 5, 20, 99, A},
      {5, 5, 19, 60, E},
      {5, 5, 19, 99, E},
      // Out of SP every attack becomes a guard; with 1 or 2 it never strikes strongly.
      {0, 0, 20, 0, G},
      {0, 0, 20, 40, G},
      {0, 2, 20, 0, A},
      {0, 2, 20, 40, G},
      {0, 3, 20, 40, S},
      {3, 1, 20, 45, G},
      // At full HP the shy kind attacks even without SP.
      {5, 0, 20, 60, A},
      {5, 0, 20, 0, G},
      // A behaviour the tables never hold fights as behaviour 0.
      {7, 5, 20, 95, E},
      {-1, 5, 20, 40, S},
  };
  for (const TCase& c : cases) {
    TMonsterData m = monster(c.behaviour);
    m.sp = c.sp;
    m.hp = c.hp;
    seedGiving(100, c.draw);
    EXPECT_EQ(monsterChoice(m), c.action)
        << "behaviour " << c.behaviour << " sp " << c.sp << " hp " << c.hp << " draw " << c.draw;
  }
}

// Each command against each action: hero attack 10 + 4 against defence 0 makes D = 5 exactly.
TEST(HeroTurn, EachBlowAgainstEachAction) {
  struct TCase {
    int32_t command, action, damage;
    const char* first_line;
    int32_t sound;
  };
  const TCase cases[] = {
      {kActionAttack, kActionAttack, 5, "ロスカルは最小限の動きで突いた。", 8},
      {kActionAttack, kActionStrong, 8, "ロスカルは上手く急所を狙った。", 8},
      {kActionAttack, kActionGuard, 1, "ポヨンの防御を崩せなかった。", 2},
      {kActionAttack, kActionEscape, 8, "ロスカルは上手く急所を狙った。", 1},
      {kActionStrong, kActionAttack, 6, "ロスカルの攻撃に隙が生じた。", 1},
      {kActionStrong, kActionStrong, 10, "ロスカルは大きく振りかぶった。", 1},
      {kActionStrong, kActionGuard, 8, "ポヨンの防御を撃ち崩した。", 1},
      {kActionStrong, kActionEscape, 10, "ロスカルは大きく振りかぶった。", 1},
  };
  THeroStatus hero;
  hero.attack = 10;
  hero.attack_bonus = 4;
  const TMonsterData m = monster();
  for (const TCase& c : cases) {
    const TBattleTurn t = heroTurn(hero, c.command, c.action, m);
    EXPECT_EQ(t.result, c.damage) << c.first_line;
    EXPECT_EQ(t.sound, c.sound) << c.first_line;
    EXPECT_EQ(toUtf8(t.text), std::string("＞＞ロスカルの攻撃\r") + c.first_line + "\rポヨンに" +
                                  std::to_string(c.damage) + "のダメージを与えた。");
  }

  // With D = 3 the half and a half of it, 4.5, rounds to even.
  hero.attack_bonus = 0;
  EXPECT_EQ(heroTurn(hero, kActionAttack, kActionStrong, m).result, 4);
  // A blow that deals nothing still says so with its number.
  hero.attack = 2;
  EXPECT_EQ(toUtf8(heroTurn(hero, kActionAttack, kActionGuard, m).text),
            "＞＞ロスカルの攻撃\rポヨンの防御を崩せなかった。\rポヨンに0のダメージを与えた。");
}

TEST(MonsterTurn, EachBlowAgainstEachCommand) {
  struct TCase {
    int32_t action, command, damage;
    const char* first_line;
    int32_t sound;
  };
  const TCase cases[] = {
      {kActionAttack, kActionAttack, 5, "ポヨンは素早い動きで攻撃した。", 8},
      {kActionAttack, kActionStrong, 8, "ポヨンは急所を突いた。", 8},
      {kActionAttack, kActionGuard, 1, "ポヨンは防御を崩せなかった。", 2},
      {kActionAttack, kActionEscape, 8, "ポヨンは急所を突いた。", 1},
      {kActionStrong, kActionAttack, 6, "ポヨンの攻撃に隙が生じた。", 1},
      {kActionStrong, kActionStrong, 10, "ポヨンは大きく振りかぶった。", 1},
      {kActionStrong, kActionGuard, 8, "ポヨンはロスカルの防御を撃ち崩した。", 1},
      {kActionStrong, kActionEscape, 10, "ポヨンは大きく振りかぶった。", 1},
  };
  THeroStatus hero;
  hero.defence = 4;
  hero.defence_bonus = -4;  // the worn treasure's figure counts
  TMonsterData m = monster();
  m.attack = 14;
  for (const TCase& c : cases) {
    const TBattleTurn t = monsterTurn(hero, c.command, c.action, m);
    EXPECT_EQ(t.result, c.damage) << c.first_line;
    EXPECT_EQ(t.sound, c.sound) << c.first_line;
    EXPECT_EQ(toUtf8(t.text), std::string("＞＞ポヨンの攻撃\r") + c.first_line + "\rロスカルは" +
                                  std::to_string(c.damage) + "のダメージを受けた。");
  }
}

TEST(BattleTurns, GuardsSayTheyBraceAndPlayNothing) {
  const THeroStatus hero;
  const TMonsterData m = monster();
  const TBattleTurn h = heroTurn(hero, kActionGuard, kActionAttack, m);
  EXPECT_EQ(h, (TBattleTurn{kTurnGuarded, sj("＞＞ロスカルの攻撃\rロスカルは身構えた。"), -1}));
  const TBattleTurn g = monsterTurn(hero, kActionAttack, kActionGuard, m);
  EXPECT_EQ(g, (TBattleTurn{kTurnGuarded, sj("＞＞ポヨンの攻撃\rポヨンは身構えた。"), -1}));
}

TEST(BattleTurns, TheHeroEscapesBySpeedOrFromAGuard) {
  struct TCase {
    int32_t hero_speed, monster_speed, action, draw;
    bool away;
  };
  const TCase cases[] = {
      {20, 10, kActionAttack, 49, true},   // 50 per cent
      {20, 10, kActionAttack, 50, false},  //
      {15, 5, kActionAttack, 49, true},    // the speed bonus below counts
      {5, 10, kActionAttack, 29, true},    // never below 30 per cent
      {5, 10, kActionAttack, 30, false},   //
      {30, 10, kActionStrong, 99, true},   // at most certain
      {5, 10, kActionGuard, 99, true},     // a guarding monster lets him go
  };
  for (const TCase& c : cases) {
    THeroStatus hero;
    hero.speed = c.hero_speed == 15 ? 10 : c.hero_speed;
    hero.speed_bonus = c.hero_speed == 15 ? 5 : 0;
    TMonsterData m = monster();
    m.speed = c.monster_speed;
    seedGiving(100, c.draw);
    const TBattleTurn t = heroTurn(hero, kActionEscape, c.action, m);
    if (c.away) {
      EXPECT_EQ(t,
                (TBattleTurn{kTurnEscaped,
                             sj("＞＞ロスカルの攻撃\rロスカルは戦闘から上手く逃げ切った。"), 13}))
          << c.hero_speed << " " << c.monster_speed << " " << c.draw;
    } else {
      EXPECT_EQ(t,
                (TBattleTurn{kTurnEscapeFailed,
                             sj("＞＞ロスカルの攻撃\rロスカルは逃げようとしたが、\rポヨンの足を振"
                                "り切れない。"),
                             12}))
          << c.hero_speed << " " << c.monster_speed << " " << c.draw;
    }
  }
}

TEST(BattleTurns, TheMonsterEscapesByFiveTimesItsSpeed) {
  struct TCase {
    int32_t hero_speed, monster_speed, command, draw;
    bool away;
  };
  const TCase cases[] = {
      {20, 10, kActionAttack, 29, true},   // 50 - 20 - 1 = 29
      {20, 10, kActionAttack, 30, false},  //
      {10, 12, kActionAttack, 49, true},   // 60 - 10 - 1 = 49
      {10, 12, kActionAttack, 50, false},  //
      {10, 30, kActionAttack, 99, true},   // capped at 99
      {50, 1, kActionGuard, 99, true},     // a guarding hero lets it go
  };
  for (const TCase& c : cases) {
    THeroStatus hero;
    hero.speed = c.hero_speed;
    TMonsterData m = monster();
    m.speed = c.monster_speed;
    seedGiving(100, c.draw);
    const TBattleTurn t = monsterTurn(hero, c.command, kActionEscape, m);
    if (c.away) {
      EXPECT_EQ(t, (TBattleTurn{kTurnEscaped, sj("＞＞ポヨンの攻撃\rポヨンは逃げた。"), -1}))
          << c.hero_speed << " " << c.monster_speed << " " << c.draw;
    } else {
      EXPECT_EQ(t, (TBattleTurn{kTurnEscapeFailed,
                                sj("＞＞ポヨンの攻撃\rポヨンは逃げようとしたが、\rロスカルに回り込"
                                   "まれた。"),
                                12}))
          << c.hero_speed << " " << c.monster_speed << " " << c.draw;
    }
  }
}

TEST(BattleTurns, TheFasterSideActsFirstAndTiesGoToTheMonster) {
  THeroStatus hero;
  TMonsterData m = monster();
  hero.speed = 10;
  m.speed = 10;
  EXPECT_FALSE(heroActsFirst(hero, m));
  hero.speed_bonus = 1;
  EXPECT_TRUE(heroActsFirst(hero, m));
  m.speed = 12;
  EXPECT_FALSE(heroActsFirst(hero, m));
}

TEST(BattleTurns, CommandsOfferedBySp) {
  const bool offered[3][4] = {
      {false, false, true, true},  // sp 0: guard and escape only
      {true, false, true, true},   // sp 1: attack too
      {true, true, true, true},    // sp 2: everything
  };
  for (int32_t sp = 0; sp < 3; ++sp)
    for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(commandOffered(sp, c), offered[sp][c]) << sp << c;
  EXPECT_FALSE(commandOffered(9, 4));
}

TEST(BattleBookkeeping, TheHerosTurn) {
  struct TCase {
    int32_t sp, sp_start, result;
    int32_t sp_after, monster_hp_after;
    TBattleEnd end;
  };
  const TCase cases[] = {
      {3, 4, 5, 2, 15, TBattleEnd::None},             // a blow costs 1 SP
      {0, 4, 5, 0, 15, TBattleEnd::None},             //   but SP never goes below 0
      {3, 4, 20, 2, 0, TBattleEnd::MonsterDefeated},  // down to exactly 0 HP
      {3, 4, 0, 2, 20, TBattleEnd::None},             // a blow of 0 still costs
      {3, 4, kTurnGuarded, 4, 20, TBattleEnd::None},  // a guard gives 1 back
      {4, 4, kTurnGuarded, 4, 20, TBattleEnd::None},  //   up to the SP he came with
      {3, 4, kTurnEscaped, 2, 20, TBattleEnd::Escaped},
      {3, 4, kTurnEscapeFailed, 3, 20, TBattleEnd::None},
  };
  for (const TCase& c : cases) {
    THeroStatus hero;
    hero.sp = c.sp;
    TMonsterData m = monster();
    EXPECT_EQ(applyHeroTurn(hero, m, c.result, c.sp_start), c.end) << c.result;
    EXPECT_EQ(hero.sp, c.sp_after) << c.result;
    EXPECT_EQ(m.hp, c.monster_hp_after) << c.result;
  }
}

TEST(BattleBookkeeping, TheMonstersTurn) {
  struct TCase {
    int32_t sp, result;
    int32_t sp_after, hero_hp_after;
    TBattleEnd end;
  };
  const TCase cases[] = {
      {3, 5, 2, 45, TBattleEnd::None},
      {0, 5, 0, 45, TBattleEnd::None},
      {3, 51, 2, -1, TBattleEnd::HeroDefeated},
      {3, kTurnGuarded, 4, 50, TBattleEnd::None},
      {5, kTurnGuarded, 5, 50, TBattleEnd::None},  // not above its maximum
      {3, kTurnEscaped, 3, 50, TBattleEnd::Escaped},
      {3, kTurnEscapeFailed, 3, 50, TBattleEnd::None},
  };
  for (const TCase& c : cases) {
    THeroStatus hero;
    hero.hp = 50;
    TMonsterData m = monster();
    m.sp = c.sp;
    EXPECT_EQ(applyMonsterTurn(hero, m, c.result), c.end) << c.result;
    EXPECT_EQ(m.sp, c.sp_after) << c.result;
    EXPECT_EQ(hero.hp, c.hero_hp_after) << c.result;
  }
}

TEST(BattleEnds, ExperienceByLevel) {
  struct TCase {
    int32_t level, exp, gained;
  };
  const TCase cases[] = {
      {0, 10, 30}, {1, 1, 2},  // 2.5 rounds to even
      {5, 1, 2},               // 1.5 rounds to even
      {2, 7, 15},  {10, 4, 4},
      {1, 0, 0},   {-5, 2, 6},  // a level below 0 counts as 0 rather than dividing by nothing
  };
  for (const TCase& c : cases)
    EXPECT_EQ(battleExp(c.level, c.exp), c.gained) << c.level << " " << c.exp;

  THeroStatus hero;
  hero.level = 1;
  hero.exp = 7;
  TMonsterData m = monster();
  m.exp = 6;
  EXPECT_EQ(applyVictory(hero, m), 15);
  EXPECT_EQ(hero.exp, 22);
  EXPECT_EQ(hero.level, 1);  // levels come with the end of the day
}

TEST(BattleEnds, DefeatRestoresHpZeroesSpAndHalvesTheMoney) {
  struct TCase {
    int32_t money, money_after;
  };
  for (const TCase c : {TCase{300, 150}, TCase{101, 50}, TCase{1, 0}, TCase{-3, -1}}) {
    THeroStatus hero;
    hero.hp = -4;
    hero.hp_max = 50;
    hero.hp_bonus = 7;
    hero.sp = 3;
    hero.money = c.money;
    applyDefeat(hero);
    EXPECT_EQ(hero.hp, 57);
    EXPECT_EQ(hero.sp, 0);
    EXPECT_EQ(hero.money, c.money_after) << c.money;
  }
}

}  // namespace
