// The scene's mouse handlers: what a click or a move means depends on scene_wait only.
#include "input/hit_rect.h"
#include "input/waits.h"
#include "scene/adv_run.h"
#include "scene/adv_state.h"

// A click during a timed wait only cuts the time short and moves the state to the click wait, so
// it takes another click to reach none.
void ADVMouseUp(TMouseButton, int32_t x, int32_t y) {
  switch (adv.scene_wait) {
    case kSceneWaitTimed:
      SkipWait();
      adv.scene_wait = kSceneWaitClick;
      break;
    case kSceneWaitChoice:
      if (!adv.scene_running) adv.scene_wait = kSceneWaitNone;
      adv.chosen_row = ClickRect(x, y, adv.choice_rects.data(), kChoiceRows - 1);
      // A click beside the rows gives -1 and leaves the choice open.
      if (adv.chosen_row != -1) adv.scene_wait = kSceneWaitNone;
      break;
    case kSceneWaitClick:
      adv.scene_wait = kSceneWaitNone;
      break;
    case kSceneWaitScroll:
      // Each click switches between the speeds 50 and 1.
      adv.slide_speed = adv.slide_speed == 50 ? 1 : 50;
      break;
    default:
      break;
  }
}

void ADVMouseMove(int32_t x, int32_t y) {
  // adv.back is null outside a scene, as endScene clears it.
  if (adv.scene_wait != kSceneWaitChoice || adv.back == nullptr) return;
  HoverRect(x, y, *adv.back, adv.choice_rects.data(), kChoiceRows - 1);
  if (!adv.scene_running) adv.scene_wait = kSceneWaitNone;
}

int32_t advSceneWait() { return adv.scene_wait; }
bool advSceneRunning() { return adv.scene_running != 0; }
