/*
 * Works out single battle turns without changing either side: the hero and the monster come in as
 * const, and the outcome goes back as a TBattleTurn with result, text and sound. heroTurn and
 * monsterTurn each need both sides' actions, so monsterChoice has to run before either of them. A
 * blow takes its base damage from battleDamage and is then scaled by pairedDamage; guards and
 * escapes give negative codes instead. The caller applies the result to HP and SP.
 */
#include "battle/battle_rules.h"

#include <algorithm>

#include "platform/random.h"
#include "state/visitor_odds.h"
#include "text/cp932.h"

namespace {

// Round(numerator / denominator), halves to even, worked exactly in integers.
int32_t roundDiv(int64_t numerator, int64_t denominator) {
  return static_cast<int32_t>(roundHalfEven(numerator, denominator));
}

bool isBlow(int32_t action) { return action == kActionAttack || action == kActionStrong; }

// The damage of a blow by the pairing of the striker's action and the other side's.
int32_t pairedDamage(int32_t striker, int32_t other, int32_t d) {
  // With d = 10, an attack does 10 against an attack, 2 against a guard and 15 against a strong
  // attack or an escape. A strong attack does 12, 15 and 20 in the same order.
  if (striker == kActionAttack) {
    switch (other) {
      case kActionAttack:
        return d;
      case kActionGuard:
        return roundDiv(d, 5);  // 0.2 D
      default:
        // Halves go to the even number: d = 3 gives 4.5 and so 4, d = 5 gives 7.5 and so 8.
        return roundDiv(3 * int64_t{d}, 2);  // 1.5 D
    }
  }
  switch (other) {
    case kActionAttack:
      return roundDiv(6 * int64_t{d}, 5);  // 1.2 D
    case kActionGuard:
      return roundDiv(3 * int64_t{d}, 2);  // 1.5 D
    default:
      return 2 * d;
  }
}

int32_t pairedSound(int32_t striker, int32_t other) {
  // A strong attack sounds heavy even against a guard, since it breaks through.
  if (striker != kActionAttack) return kSoundHeavyBlow;
  switch (other) {
    case kActionAttack:
    case kActionStrong:
      return kSoundBlow;
    case kActionGuard:
      return kSoundBlocked;
    default:
      return kSoundHeavyBlow;
  }
}

// Raised to 29 and lowered to 99: every escape has at least a 30 per cent chance.
int32_t escapeBound(int64_t e) { return static_cast<int32_t>(std::clamp<int64_t>(e, 29, 99)); }

std::string heroBlowLine(int32_t command, int32_t action, const std::string& name) {
  if (command == kActionAttack) {
    switch (action) {
      case kActionAttack:
        return sj("ロスカルは最小限の動きで突いた。");
      case kActionGuard:
        return name + sj("の防御を崩せなかった。");
      default:
        return sj("ロスカルは上手く急所を狙った。");
    }
  }
  switch (action) {
    case kActionAttack:
      return sj("ロスカルの攻撃に隙が生じた。");
    case kActionGuard:
      return name + sj("の防御を撃ち崩した。");
    default:
      return sj("ロスカルは大きく振りかぶった。");
  }
}

// The striker's action comes first here too, so the monster's action leads and the hero's command
// follows.
std::string monsterBlowLine(int32_t action, int32_t command, const std::string& name) {
  if (action == kActionAttack) {
    switch (command) {
      case kActionAttack:
        return name + sj("は素早い動きで攻撃した。");
      case kActionGuard:
        return name + sj("は防御を崩せなかった。");
      default:
        return name + sj("は急所を突いた。");
    }
  }
  switch (command) {
    case kActionAttack:
      return name + sj("の攻撃に隙が生じた。");
    case kActionGuard:
      return name + sj("はロスカルの防御を撃ち崩した。");
    default:
      return name + sj("は大きく振りかぶった。");
  }
}

}  // namespace

int32_t battleDamage(int32_t attack, int32_t defence) {
  // Widened to 64 bits so that the products below cannot overflow. For attack 40 and defence 20, c
  // is 10 and the damage is r + 8 + 4. From defence 27 up, c is 0 and r + 8 remains, so defence
  // alone never brings a blow below a fifth of the attack.
  const int64_t a = attack, d = defence;
  // c = Round(a - 1.5 d), held to 0..70.
  const int64_t c = std::clamp<int64_t>(roundHalfEven(2 * a - 3 * d, 2), 0, 70);
  const int64_t r = Random(roundDiv(a, 10));
  // Round(r + 0.2 a + a c / 100), in hundredths.
  const int64_t damage = roundHalfEven(100 * r + 20 * a + a * c, 100);
  return static_cast<int32_t>(std::clamp<int64_t>(damage, 0, INT32_MAX));
}

int32_t monsterChoice(const TMonsterData& m) {
  const int32_t r = Random(100);
  // Without the SP for a blow, its band turns into a guard; the bands themselves do not move.
  const int32_t attack = m.sp >= 1 ? kActionAttack : kActionGuard;
  const int32_t strong = m.sp >= 3 ? kActionStrong : kActionGuard;
  // The upper ends of the attack, strong attack and guard bands; the rest escapes.
  struct TBands {
    int32_t attack, strong, guard;
  };
  // The ends are inclusive and tested in rising order. In the first row, 0 to 39 attacks, 40 to 79
  // is a strong attack, 80 to 94 guards and anything above escapes.
  static constexpr TBands kBands[] = {
      {39, 79, 94}, {59, 97, 99}, {19, 97, 99}, {39, 59, 89}, {19, 59, 89}, {9, 19, 59},
  };
  // An unknown behaviour uses row 0, which keeps the index inside the table.
  const int32_t behaviour = m.behaviour >= 0 && m.behaviour <= 5 ? m.behaviour : 0;
  const TBands& b = kBands[behaviour];
  if (r <= b.attack) return attack;
  if (r <= b.strong) return strong;
  if (r <= b.guard) return kActionGuard;
  // The shy kind never runs from a fight it has not yet been hurt in.
  if (behaviour == 5 && m.hp == m.hp_max) return kActionAttack;
  return kActionEscape;
}

TBattleTurn heroTurn(const TCombatStats& hero, int32_t command, int32_t action,
                     const TMonsterData& m) {
  TBattleTurn t;
  t.text = sj("＞＞ロスカルの攻撃\r");
  if (isBlow(command)) {
    const int32_t d = battleDamage(heroAttack(hero), m.defence);
    t.result = pairedDamage(command, action, d);
    t.text += heroBlowLine(command, action, m.name) + "\r" + m.name + sj("に") +
              std::to_string(t.result) + sj("のダメージを与えた。");
    t.sound = pairedSound(command, action);
  } else if (command == kActionGuard) {
    t.text += sj("ロスカルは身構えた。");
    t.result = kTurnGuarded;
  } else {
    // A hero speed of 30 against 20 gives 10 * 5 - 1 = 49; a lead of 6 or less gives 29, the lower
    // bound.
    const int32_t e = escapeBound((int64_t{heroSpeed(hero)} - m.speed) * 5 - 1);
    // The draw is taken whatever the monster does, so a replay draws the same numbers.
    const bool away = Random(100) <= e;
    // A guarding monster lets him go whatever was drawn.
    if (away || action == kActionGuard) {
      t.text += sj("ロスカルは戦闘から上手く逃げ切った。");
      t.sound = kSoundSuccess;
      t.result = kTurnEscaped;
    } else {
      t.text += sj("ロスカルは逃げようとしたが、") + "\r" + m.name + sj("の足を振り切れない。");
      t.sound = kSoundFail;
      t.result = kTurnEscapeFailed;
    }
  }
  return t;
}

TBattleTurn monsterTurn(const TCombatStats& hero, int32_t command, int32_t action,
                        const TMonsterData& m) {
  TBattleTurn t;
  t.text = sj("＞＞") + m.name + sj("の攻撃") + "\r";
  if (isBlow(action)) {
    const int32_t d = battleDamage(m.attack, heroDefence(hero));
    // The arguments are swapped against heroTurn, because the monster is the striker.
    t.result = pairedDamage(action, command, d);
    t.text += monsterBlowLine(action, command, m.name) + "\r" + sj("ロスカルは") +
              std::to_string(t.result) + sj("のダメージを受けた。");
    t.sound = pairedSound(action, command);
  } else if (action == kActionGuard) {
    t.text += m.name + sj("は身構えた。");
    t.result = kTurnGuarded;
  } else {
    // Only the monster's own speed counts five times over.
    const int32_t e = escapeBound(5 * int64_t{m.speed} - heroSpeed(hero) - 1);
    // With monster speed 12 and hero speed 20, e is 60 - 20 - 1 = 39, where the hero's formula
    // would fall to the bound of 29.
    const bool away = Random(100) <= e;
    if (away || command == kActionGuard) {
      t.text += m.name + sj("は逃げた。");
      t.result = kTurnEscaped;
    } else {
      t.text += m.name + sj("は逃げようとしたが、") + "\r" + sj("ロスカルに回り込まれた。");
      t.sound = kSoundFail;
      t.result = kTurnEscapeFailed;
    }
  }
  return t;
}

// At level 10 the hero gains exactly exp; at level 1, an exp of 10 gives 150 / 6 = 25. A negative
// level counts as 0, so the divisor is at least 5.
int32_t battleExp(int32_t level, int32_t exp) {
  return roundDiv(15 * int64_t{exp}, int64_t{std::max(level, 0)} + 5);
}

bool heroActsFirst(const TCombatStats& hero, const TMonsterData& m) {
  // On equal speed this is false, so the hero has to be strictly faster.
  return heroSpeed(hero) > m.speed;
}

bool commandOffered(int32_t sp, int32_t command) {
  if (command == kActionAttack) return sp >= 1;
  // Asks for 2 SP in hand, although applyHeroTurn takes only 1 for any blow. Guard and escape need
  // none, so a hero at 0 SP still has a command.
  if (command == kActionStrong) return sp >= 2;
  return command == kActionGuard || command == kActionEscape;
}
