#pragma once
// The main state machine: the whole game runs inside it, from the window's first activation
// until running goes down. Its state is main_state (state/day_vars.h).

void runMainStateMachine();
