#pragma once
// The working record of the battle that runs now, kept only while it runs. The battle screen
// owns it; the runner's dump reads it.
#include <cstdint>

#include "state/table_records.h"

enum class TBattlePhase { Intro, Command, Hero, Monster, End };

// "intro", "command", "hero", "monster", "end".
const char* battlePhaseName(TBattlePhase phase);

struct TBattleState {
  TMonsterData monster;  // the battle's own copy; the table entry is never changed
  int32_t sp_start = 0;  // the hero's SP when the battle began: guarding never goes above it
  TBattlePhase phase = TBattlePhase::Intro;
  int32_t command = -1;         // the hero's last command, -1 before the first
  int32_t monster_action = -1;  // the monster's last action
  int32_t hero_result = 0;      // the last turn results (damage, or a turn code)
  int32_t monster_result = 0;
  int32_t result = -1;  // what the battle came to; -1 while it runs
};

// The battle that runs now, or null.
const TBattleState* runningBattle();

// Publishes a battle's record for its lifetime.
class TBattlePublish {
 public:
  explicit TBattlePublish(const TBattleState& state);
  ~TBattlePublish();
  TBattlePublish(const TBattlePublish&) = delete;
  TBattlePublish& operator=(const TBattlePublish&) = delete;

 private:
  const TBattleState* saved_;
};
