#pragma once
// Timed waits and the standard wait for a choice. Game logic waits only through these, which
// let the window process its events (the mouse handlers run inside them).
#include <cstdint>
#include <functional>

#include "input/input_modes.h"

// True from the window's creation until it closes; every wait and loop stops when it is down.
extern bool running;

extern int32_t click_result;  // the waiting screen's input mode, or kClickChosen / kClickCancelled
extern int32_t choice_index;
extern bool wait_skipped;
extern bool cell_ok;
extern int32_t corridor_room;

// What a close of the window runs: the shell's close step. Without one, a close only lowers
// running.
void setCloseHandler(std::function<void()> handler);

// Lets the window handle every pending event: mouse events go to the pair in force, a close
// runs the close handler, sound end reports go to the sound player.
void processMessages();
// How many events the waits have handed to the game so far. Only events run code inside a
// wait, so a wait during which the count stayed has left every picture as it was.
uint64_t eventsHandled();
// True when the whole time passed; false when cut short by SkipWait or the program stopped.
bool WaitTime(int32_t ms);
void SkipWait();
// Time that must not count for the running waits: the options screen adds how long it was
// open, so the screen under it goes on exactly where it stood.
void freezeTime(uint64_t ms);
// Waits in an input mode (a TInputMode) until a handler records the answer. False when the
// program stopped.
bool WaitChoice(int32_t mode);
