#include "flow/main_state_machine.h"

#include "flow/screen_panels.h"
#include "flow/states.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"

int32_t main_state = 0;

void runMainStateMachine() {
  installScreenPanels();
  while (running) {
    const TStateRoutine routine = stateRoutine(main_state);
    const TAfter after = routine ? routine() : TAfter::Present;
    // Whatever waited inside the state has seen the window close: no further state runs.
    if (!running) break;
    if (after == TAfter::AtOnce) continue;
    presentPicture(back_picture);
    if (!WaitTime(10)) break;
  }
}
