#include "flow/main_state_machine.h"

#include "dungeon/map_hooks.h"
#include "flow/flow_context.h"
#include "flow/state_table.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/mode_panels.h"

TMainState main_state = TMainState::kSplash;

namespace {

const TFlowContext* running_context = nullptr;

}  // namespace

const TFlowContext* runningFlowContext() { return running_context; }

void runMainStateMachine() {
  installMenuPanels();
  installFloorMapHooks();
  TFlowContext context;
  running_context = &context;
  while (running) {
    const TStateEntry* entry = stateEntry(main_state);
    // A state without a routine only shows the picture and waits.
    const TStep step =
        entry != nullptr && entry->routine != nullptr ? entry->routine(context) : goTo(main_state);
    // Whatever waited inside the state has seen the window close: no further state runs.
    if (!running) break;
    main_state = step.next;
    if (step.at_once) continue;
    presentPicture(back_picture);
    if (!WaitTime(10)) break;
  }
  running_context = nullptr;
}
