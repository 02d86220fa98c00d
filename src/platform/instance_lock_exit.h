#pragma once
// For a process that must end at once (its display is gone): removes the held instance lock's
// socket and closes its lock file, using only calls that are safe inside a signal or an Xlib
// error handler. The process must end right after. Apart from instance_lock.h so that X11's
// headers, whose macros clash with its names, can sit beside it.
void releaseInstanceLocksForExit();
