#pragma once
// The states of the main state machine: one routine each, listed with its number and name in
// one table. A routine draws its screen, waits for the player, acts and gives the loop the
// next state; only the loop writes main_state.
#include <cstdint>

#include "flow/main_states.h"

struct TFlowContext;

// What a routine asks of the loop: the state to run next, and whether to run it at once or
// only after showing back_picture and waiting 10 ms. When the program stopped during the
// routine, the loop ends whatever the step says.
struct TStep {
  TMainState next = TMainState::kSplash;
  bool at_once = false;
};
constexpr TStep goTo(TMainState next) { return {next, false}; }
constexpr TStep goToAtOnce(TMainState next) { return {next, true}; }

using TStateRoutine = TStep (*)(TFlowContext&);

struct TStateEntry {
  TMainState state;
  const char* name;  // snake_case, as the runner's dump shows it
  TStateRoutine routine;
};

// The entry of a state; nullptr for a number that the table does not list (the loop then only
// shows back_picture and waits).
const TStateEntry* stateEntry(TMainState state);
// The state's name, or "" for a number that the table does not list.
const char* stateName(int32_t state);
