#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, a closed terminal, a Ctrl+C) end the game the way a
// close of its window does: the handler only raises a flag, and the backends' pollEvent turns
// it into one Close event, so the waits unwind, a save in progress completes and the lock is
// released as on any close. Nothing else may safely run inside a signal handler.

// Installs the handlers. Call before SDL starts: SDL then leaves these signals to us.
void installCloseSignals();
// True from the first of these signals on; a message box ends when it sees it.
bool closeSignalled();
// True once after a signal arrived: the backends then report a Close.
bool takeCloseSignal();
// Tests: forget any signal seen so far.
void resetCloseSignals();
