/*
 * Keeps one process-wide pointer to the battle now running, set when a publishing scope starts and
 * put back to the earlier value when it ends, so nested scopes must end in reverse order.
 */
#include "battle/battle_state.h"

namespace {
const TBattleState*& published() {
  static const TBattleState* p = nullptr;
  return p;
}
}  // namespace

const char* battlePhaseName(TBattlePhase phase) {
  switch (phase) {
    case TBattlePhase::Intro:
      return "intro";
    case TBattlePhase::Command:
      return "command";
    case TBattlePhase::Hero:
      return "hero";
    case TBattlePhase::Monster:
      return "monster";
    case TBattlePhase::End:
      return "end";
  }
  return "intro";
}

const TBattleState* runningBattle() { return published(); }

TBattlePublish::TBattlePublish(const TBattleState& state) : saved_(published()) {
  published() = &state;
}

TBattlePublish::~TBattlePublish() { published() = saved_; }
