#pragma once
// The main state machine: the whole game runs inside it, from the window's first activation
// until running goes down.
#include <cstdint>

extern int32_t main_state;  // the state the loop runs next; 0 at start-up

// The loop (the window's activation handler runs it): runs the state main_state names until
// running goes down.
void runMainStateMachine();
