#include "flow/main_state_machine.h"

#include "input/waits.h"
#include "shell/globals.h"

// No state has a screen yet: the loop only keeps the window alive until it is closed.
void runMainStateMachine() {
  while (running) {
    if (!WaitTime(10)) break;
  }
}
