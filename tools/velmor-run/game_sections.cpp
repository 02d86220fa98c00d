#include "game_sections.h"

#include "scene/adv_vars.h"
#include "shell/runner_hooks.h"
#include "state/state_json.h"

namespace {

void writeSceneVars(TJsonWriter& j) {
  j.beginObject();
  j.key("num").beginArray();
  for (const int32_t v : scene_vars.num) j.number(v);
  j.endArray();
  j.key("flag").beginArray();
  for (const uint8_t v : scene_vars.flag) j.number(v);
  j.endArray();
  j.key("strings").beginArray();
  for (const std::string& s : scene_vars.strings) j.textCp932(s);
  j.endArray();
  j.fieldCp932("player_name", scene_vars.player_name);
  j.field("ran", scene_vars.ran);
  j.endObject();
}

}  // namespace

void registerGameDumpSections() {
  // Asked for by name: a registration from a static object is lost when nothing else of its
  // source file is linked.
  registerStateWithRunner();
  registerDumpSection("scene_vars", writeSceneVars);
}
