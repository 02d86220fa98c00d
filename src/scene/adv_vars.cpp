/*
 * Defines the scene variables and the byte cut for their texts.
 */
#include "scene/adv_vars.h"

TAdvVars scene_vars;

void advStoreText(std::string& target, const std::string& value) {
  target = value.substr(0, kAdvTextMax);
}
