#include "platform/close_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile sig_atomic_t signalled = 0;
volatile sig_atomic_t pending = 0;

void onCloseSignal(int) {
  signalled = 1;
  pending = 1;
}

}  // namespace

void installCloseSignals() {
  struct sigaction action {};
  action.sa_handler = onCloseSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls are restarted: a save's write must not fail because of us.
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool closeSignalled() { return signalled != 0; }

bool takeCloseSignal() {
  if (pending == 0) return false;
  pending = 0;
  return true;
}

void resetCloseSignals() {
  signalled = 0;
  pending = 0;
}
