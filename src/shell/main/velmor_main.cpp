// The game's entry. It takes no command line; it reads data/ under the current folder.
#include <cstdio>
#include <memory>

#include "input/waits.h"
#include "platform/audio.h"
#include "platform/backends/sdl/sdl_audio.h"
#include "platform/backends/sdl/sdl_platform.h"
#include "platform/close_signals.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/save_temps.h"
#include "platform/session_recorder.h"
#include "shell/main_window.h"
#include "text/cp932.h"

namespace {

constexpr const char* kInstanceLockName = "velmorexe";

// After the state machine: only a start-up that could not finish leaves running up, and then
// the window stays until it is closed. Normally this returns at once.
void runMessageLoop() {
  while (running) {
    processMessages();
    if (running) platform().sleepMs(10);
  }
}

}  // namespace

int main() {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  // Before SDL starts, which then leaves these signals to us.
  installCloseSignals();
  installPlatform(recordSessionIfAsked(makeSdlPlatform()));

  TInstanceLockAttempt lock = TInstanceLock::acquire(kInstanceLockName);
  if (lock.status == TInstanceLockAttempt::Status::HeldElsewhere) {
    showMessage(sj("すでに起動されています。"), sj("二重起動のテスト"));
    TInstanceLock::requestRaise(kInstanceLockName);
    return 0;
  }
  if (lock.status == TInstanceLockAttempt::Status::Error) {
    // Refusing to start over a missing runtime folder would keep the player out for nothing.
    std::fprintf(stderr, "velmor: running without the single-instance lock: %s\n",
                 lock.error.c_str());
  }

  // Without an audio device this says so once on stderr and the game runs silent.
  installAudio(makeSdlAudio());
  setApplicationTitle(sj(kWindowCaption));
  if (!FormCreate()) {
    FormClose();
    platform().destroyWindow();
    return 1;
  }
  // Only the lock holder may: another copy could be in the middle of a save.
  if (lock.status == TInstanceLockAttempt::Status::Held) removeStaleSaveTemps(saveFolder());
  FormActivate();
  runMessageLoop();
  platform().destroyWindow();
  return 0;
}
