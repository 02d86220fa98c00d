// scene_vars in the runner's dumps, under the record's own field names.
#include "scene/adv_dump.h"

#include "platform/runner_hooks.h"
#include "scene/adv_run.h"
#include "scene/adv_vars.h"

namespace {

// Reads the record at the moment of the call, so a dump taken during a scene shows its values so
// far. The last two fields come from the player's own state, not from the record.
void writeSceneVars(TJsonWriter& j) {
  j.beginObject();
  j.key("num").beginArray();
  for (int32_t v : scene_vars.num) j.number(v);
  j.endArray();
  j.key("flag").beginArray();
  for (uint8_t v : scene_vars.flag) j.number(v);
  j.endArray();
  j.key("strings").beginArray();
  for (const std::string& s : scene_vars.strings) j.textCp932(s);
  j.endArray();
  j.fieldCp932("player_name", scene_vars.player_name);
  j.field("ran", scene_vars.ran);
  j.key("scene_running").boolean(advSceneRunning());
  j.field("scene_wait", advSceneWait());
  j.endObject();
}

}  // namespace

// Registers the function rather than any values.
void registerSceneDump() { registerDumpSection("scene_vars", writeSceneVars); }
