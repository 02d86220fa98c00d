#include "scene/adv_waits.h"

#include "gfx/present.h"
#include "input/waits.h"
#include "scene/adv_state.h"
#include "shell/globals.h"

bool advWaitForClick() {
  adv.scene_wait = kSceneWaitClick;
  while (adv.scene_wait != kSceneWaitNone) {
    presentPicture(*adv.back);
    WaitTime(50);
    if (!running) return false;
  }
  return true;
}

bool advTimedWait(int32_t ms) {
  adv.scene_wait = kSceneWaitTimed;
  WaitTime(ms);
  return running;
}

bool advWaitForChoice(const std::vector<std::string>& /*labels_cp932*/) {
  while (adv.scene_wait == kSceneWaitChoice) {
    WaitTime(10);
    if (!running) return false;
    presentPicture(*adv.back);
  }
  return true;
}
