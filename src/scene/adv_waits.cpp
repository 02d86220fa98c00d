#include "scene/adv_waits.h"

#include "gfx/present.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "scene/adv_state.h"

bool advWaitForClick() {
  adv.scene_wait = kSceneWaitClick;
  TWaitScope published({TWaitKind::SceneClick, 0, {}, {}},
                       [] { return adv.scene_wait == kSceneWaitClick; });
  // The picture goes to the window at once and again after every pass that handled an event;
  // an idle pass has nothing new to show.
  presentPicture(*adv.back);
  while (adv.scene_wait != kSceneWaitNone) {
    const uint64_t handled_before = eventsHandled();
    WaitTime(50);
    if (!running) return false;
    if (adv.scene_wait != kSceneWaitNone && eventsHandled() != handled_before)
      presentPicture(*adv.back);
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
  // As in the menus: the window gets the picture after the first pass and after every pass
  // that handled an event.
  bool first_pass = true;
  while (adv.scene_wait == kSceneWaitChoice) {
    const uint64_t handled_before = eventsHandled();
    WaitTime(10);
    if (!running) {
      ok = false;
      break;
    }
    if (first_pass || eventsHandled() != handled_before) presentPicture(*adv.back);
    first_pass = false;
  }
  clearHitLabels(adv.choice_rects.data());
  return ok;
}
