#pragma once
// The rules of the hero's fights against one monster: the damage formula, the monster's choice
// of action, what each pairing of actions does, the escape chances and the experience. Every
// random draw comes from the game's one generator, so a seeded battle replays exactly.
#include <cstdint>
#include <string>

#include "state/combat_stats.h"
#include "state/table_records.h"
#include "state/value_limits.h"

// Actions, shared by the hero's commands (their menu entries) and the monster's choices.
enum TBattleAction : int32_t {
  kActionAttack = 0,  // "攻撃"
  kActionStrong = 1,  // "強撃"
  kActionGuard = 2,   // "防御"
  kActionEscape = 3,  // "逃走"
};

// A turn's result: 0 or more is the damage dealt, else one of these.
inline constexpr int32_t kTurnEscapeFailed = -1;
inline constexpr int32_t kTurnEscaped = -2;
inline constexpr int32_t kTurnGuarded = -3;

// Entries of "\data\sound2.dat" the turns play.
inline constexpr int32_t kSoundHeavyBlow = 1;
inline constexpr int32_t kSoundBlocked = 2;
inline constexpr int32_t kSoundBlow = 8;
inline constexpr int32_t kSoundFail = 12;
inline constexpr int32_t kSoundSuccess = 13;

struct TBattleTurn {
  int32_t result = 0;
  std::string text;    // CP932, lines broken by "\r"
  int32_t sound = -1;  // the effect to play once, -1 for none
  friend bool operator==(const TBattleTurn&, const TBattleTurn&) = default;
};

// The hero's fighting figures: the base value and what his equipment adds, summed in 64 bits
// so that no value a record may hold overflows.
inline int32_t heroAttack(const TCombatStats& h) {
  return heldToInt32(int64_t{h.attack} + h.attack_bonus);
}
inline int32_t heroDefence(const TCombatStats& h) {
  return heldToInt32(int64_t{h.defence} + h.defence_bonus);
}
inline int32_t heroSpeed(const TCombatStats& h) {
  return heldToInt32(int64_t{h.speed} + h.speed_bonus);
}

// The base damage of attack a against defence d: a fifth of the attack, more as the attack
// leads one and a half times the defence (at most 0.9 a), and a random part below a tenth of
// the attack. Never below 0, so a damage can never be mistaken for a turn's code.
int32_t battleDamage(int32_t attack, int32_t defence);

// The monster's action by its behaviour (0..5; any other value fights as 0) and its SP.
int32_t monsterChoice(const TMonsterData& monster);

// The hero's turn (hero acting with `command` while the monster does `action`) and the
// monster's. Neither changes anything but the random source.
TBattleTurn heroTurn(const TCombatStats& hero, int32_t command, int32_t action,
                     const TMonsterData& monster);
TBattleTurn monsterTurn(const TCombatStats& hero, int32_t command, int32_t action,
                        const TMonsterData& monster);

// The experience for defeating a monster worth `exp` at the hero's level (below 0 counts as 0).
int32_t battleExp(int32_t level, int32_t exp);

// A faster hero acts first; equal speeds let the monster go first.
bool heroActsFirst(const TCombatStats& hero, const TMonsterData& monster);

// Attack needs 1 SP, a strong attack 2 (though it costs 1); guard and escape are always there.
bool commandOffered(int32_t sp, int32_t command);
