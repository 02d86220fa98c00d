#include "platform/backends/sdl/sdl_display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/instance_lock_exit.h"

namespace {

void writeAll(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(STDERR_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// Called from inside Xlib with the connection gone: nothing here may talk to X, take SDL's
// locks or run the atexit handlers, so only the lock, one line and _exit.
int onDisplayLost(Display*) {
  releaseInstanceLocksForExit();
  const char* name = std::getenv("DISPLAY");
  writeAll("velmor: lost the connection to the display ");
  writeAll(name != nullptr ? name : "(unknown)");
  writeAll("; ending\n");
  _exit(1);
}

}  // namespace

void watchDisplayLoss() { XSetIOErrorHandler(onDisplayLost); }
