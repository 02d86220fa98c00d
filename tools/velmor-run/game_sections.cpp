#include "game_sections.h"

#include "scene/adv_dump.h"
#include "state/state_json.h"

void registerGameDumpSections() {
  // Asked for by name: a registration from a static object is lost when nothing else of its
  // source file is linked.
  registerStateWithRunner();
  registerSceneDump();
}
