#include "game_sections.h"

#include "battle/battle_dump.h"
#include "raid/raid_dump.h"
#include "scene/adv_dump.h"
#include "state/state_json.h"

void registerGameDumpSections() {
  // In the dump's order; asked for by name, since the order of static objects across the
  // libraries is not fixed.
  registerSceneDump();
  registerStateWithRunner();
  registerBattleDump();
  registerRaidDump();
}
