#include "input/waits.h"

#include <algorithm>
#include <limits>

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/key_actions.h"
#include "input/input_modes.h"
#include "input/sound_end_hook.h"
#include "input/wait_pace.h"
#include "input/wait_state.h"
#include "platform/platform.h"
#include "sound/tnoty.h"

bool running = false;
int32_t click_result = 0;
int32_t choice_index = 0;
bool wait_skipped = false;
bool cell_ok = false;
int32_t corridor_room = -1;

namespace {

// Events handed out so far. Only they run code inside a wait, so a pass that handled none
// left back_picture as it was.
uint64_t events_handled = 0;
// Every millisecond given to freezeTime so far.
uint64_t frozen_ms = 0;

std::function<void(int32_t)>& soundEndedHandler() {
  static std::function<void(int32_t)> h;
  return h;
}

std::function<void()>& closeHandler() {
  static std::function<void()> h;
  return h;
}

// The wait's kind and the places that answer it, by input mode; none for a value that is no
// mode.
TWaitState waitStateFor(int32_t mode) {
  TWaitState s;
  s.mode = mode;
  const TInputModeRow* row = inputModeRow(mode);
  if (!row) return s;
  s.kind = row->wait;
  if (row->wait == TWaitKind::Menu)
    s.targets = enabledTargets(menu_rects.data(), 9);
  else if (row->wait == TWaitKind::MapPick)
    s.targets = enabledTargets(cell_rects.data(), 399);
  return s;
}

// A point that lies in no rectangle, disabled ones included: (-1, -1) would match those.
constexpr int32_t kNowhere = std::numeric_limits<int32_t>::min() / 2;

}  // namespace

void setSoundEndedHandler(std::function<void(int32_t)> handler) {
  soundEndedHandler() = std::move(handler);
}

void setCloseHandler(std::function<void()> handler) { closeHandler() = std::move(handler); }

void processMessages() {
  if (!platformInstalled()) return;
  TPlatformEvent ev;
  while (platform().pollEvent(ev)) {
    ++events_handled;
    switch (ev.kind) {
      case TPlatformEvent::Kind::MouseDown:
        if (ev.button == TMouseButton::Right) setHurryButton(true);
        break;
      case TPlatformEvent::Kind::KeyDown:
        keyPressed(ev.key);
        break;
      case TPlatformEvent::Kind::KeyUp:
        keyReleased(ev.key);
        break;
      case TPlatformEvent::Kind::MouseUp: {
        if (ev.button == TMouseButton::Right) setHurryButton(false);
        // Taken afresh per event: a handler may swap the pair.
        const TMouseHandlers pair = currentHandlers();
        if (pair.up) pair.up(ev.button, ev.x, ev.y);
        break;
      }
      case TPlatformEvent::Kind::MouseMove: {
        pointerMoved();
        const TMouseHandlers pair = currentHandlers();
        if (pair.move) pair.move(true, ev.x, ev.y);
        break;
      }
      case TPlatformEvent::Kind::Close:
        if (closeHandler())
          closeHandler()();
        else
          running = false;
        break;
      case TPlatformEvent::Kind::SoundEnded:
        if (soundEndedHandler())
          soundEndedHandler()(ev.channel);
        else
          Tnoty::soundEnded(ev.channel);
        break;
      case TPlatformEvent::Kind::Raise:
        platform().raiseWindow();
        break;
    }
  }
}

bool WaitTime(int32_t ms) {
  wait_skipped = false;
  // The game's time runs paceFactor() times as fast as the clock, and the factor may change
  // while the wait runs (the hurry key); at 1x this is the plain deadline.
  int64_t passed = 0;
  uint64_t last = platform().nowMs();
  uint64_t frozen_seen = frozen_ms;
  while (passed < ms && !wait_skipped && running) {
    processMessages();
    platform().sleepMs(10);
    const uint64_t now = platform().nowMs();
    const auto frozen = static_cast<int64_t>(frozen_ms - frozen_seen);
    passed += std::max<int64_t>(0, static_cast<int64_t>(now - last) - frozen) * paceFactor();
    last = now;
    frozen_seen = frozen_ms;
  }
  if (!running) return false;
  return !wait_skipped;
}

void SkipWait() { wait_skipped = true; }

void freezeTime(uint64_t ms) { frozen_ms += ms; }

uint64_t eventsHandled() { return events_handled; }

bool WaitChoice(int32_t mode) {
  click_result = mode;
  TWaitScope published(waitStateFor(mode), [mode] { return click_result == mode; });

  // Highlight what a resting pointer lies on at once, without waiting for it to move.
  int32_t x = kNowhere, y = kNowhere;
  if (!platform().pointerInClient(x, y)) x = y = kNowhere;
  const TMouseHandlers pair = currentHandlers();
  if (pair.move) pair.move(false, x, y);

  // The window gets back_picture after the first pass and after every pass that handled an
  // event; an idle pass has nothing new to show, and skipping it keeps an idle wait cheap.
  bool first_pass = true;
  while (click_result == mode) {
    const uint64_t handled_before = eventsHandled();
    if (!WaitTime(10) || !running) return false;
    if (first_pass || eventsHandled() != handled_before) presentPicture(back_picture);
    first_pass = false;
  }
  return true;
}
