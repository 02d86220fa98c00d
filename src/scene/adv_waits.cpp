/*
 * Runs the waits of a scene through the shared adv.scene_wait. Each wait sets its own value first
 * and then pumps WaitTime; the click and choice loops end when that value is changed from outside
 * or running goes false.
 */
#include "scene/adv_waits.h"

#include "gfx/present.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "scene/adv_state.h"

bool advWaitForClick() {
  adv.scene_wait = kSceneWaitClick;
  // The scope's predicate compares scene_wait with this wait's own value, so it stops holding once
  // the wait is over.
  TWaitScope published({TWaitKind::SceneClick, 0, {}, {}},
                       [] { return adv.scene_wait == kSceneWaitClick; });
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

bool advWaitForChoice(const std::vector<std::string>& labels_cp932) {
  setHitLabels(adv.choice_rects.data(), labels_cp932);
  TWaitState state{
      TWaitKind::SceneChoice, 0, {}, enabledTargets(adv.choice_rects.data(), kChoiceRows - 1)};
  TWaitScope published(std::move(state), [] { return adv.scene_wait == kSceneWaitChoice; });
  bool ok = true;
  while (adv.scene_wait == kSceneWaitChoice) {
    WaitTime(10);
    if (!running) {
      ok = false;
      // Leaves by break, not return, so that the labels are cleared on closing as well.
      break;
    }
    presentPicture(*adv.back);
  }
  clearHitLabels(adv.choice_rects.data());
  return ok;
}
