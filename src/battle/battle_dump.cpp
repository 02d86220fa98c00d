/*
 * Adds a "battle" section to the dumps, read afresh from the running battle each time the section
 * is written, so nothing is stored here.
 */
#include "battle/battle_dump.h"

#include "battle/battle_state.h"
#include "platform/runner_hooks.h"
#include "state/game_state.h"
#include "state/record_json.h"

namespace {

void writeBattle(TJsonWriter& j) {
  const TBattleState* b = runningBattle();
  if (b == nullptr) {
    j.null();
    return;
  }
  j.beginObject();
  j.key("monster");
  writeRecordJson(j, b->monster);
  // The hero's HP and SP come from the global hero, while the monster and the turn's values come
  // from the battle state.
  j.field("hero_hp", hero.hp);
  j.field("hero_sp", hero.sp);
  j.field("sp_start", b->sp_start);
  j.fieldText("phase", battlePhaseName(b->phase));
  j.field("command", b->command);
  j.field("monster_action", b->monster_action);
  j.field("hero_result", b->hero_result);
  j.field("monster_result", b->monster_result);
  j.field("result", b->result);
  j.endObject();
}

}  // namespace

// Only while a battle runs, so the dumps of every other screen stay as they were.
void registerBattleDump() {
  registerDumpSection("battle", writeBattle, [] { return runningBattle() != nullptr; });
}
