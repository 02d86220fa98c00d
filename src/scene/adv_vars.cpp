#include "scene/adv_vars.h"

#include "scene/adv_dump.h"

TAdvVars scene_vars;

namespace {
// Every program that links the scene variables shows them in its dumps.
const bool dump_registered = (registerSceneDump(), true);
}  // namespace

void advStoreText(std::string& target, const std::string& value) {
  target = value.substr(0, kAdvTextMax);
}
