#pragma once
// The main state machine: the whole game runs inside it, from the window's first activation
// until running goes down.
#include "flow/main_states.h"

extern TMainState main_state;  // the state the loop runs next; the splash at start-up

// The loop (the window's activation handler runs it): runs the state main_state names until
// running goes down.
void runMainStateMachine();

struct TFlowContext;
// The context of the loop while it runs (for the runner's dumps); nullptr otherwise.
const TFlowContext* runningFlowContext();
