#include "input/key_actions.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "input/handlers.h"
#include "input/wait_pace.h"
#include "input/wait_state.h"
#include "platform/platform.h"
#include "platform/player_settings.h"
#include "sound/volumes.h"

namespace {

std::function<void()>& optionsOpener() {
  static std::function<void()> open;
  return open;
}
std::function<void()>& helpOpener() {
  static std::function<void()> open;
  return open;
}
bool overlay_open = false;
bool overlay_close_asked = false;

// The entry the arrows highlighted last (its index in the wait's hit table), -1 for none.
int32_t key_highlight = -1;

bool sameKey(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A point inside no entry, for a click that stands for a click anywhere.
constexpr int32_t kNowhere = std::numeric_limits<int32_t>::min() / 2;

struct TPoint {
  int32_t x = kNowhere, y = kNowhere;
};

TPoint centre(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

const TWaitTarget* target(int32_t index) {
  for (const TWaitTarget& t : currentWait().targets)
    if (t.index == index) return &t;
  return nullptr;
}

void moveTo(TPoint p) {
  const TMouseHandlers pair = currentHandlers();
  if (pair.move) pair.move(true, p.x, p.y);
}

void clickAt(TMouseButton button, TPoint p) {
  const TMouseHandlers pair = currentHandlers();
  if (pair.up) pair.up(button, p.x, p.y);
}

// Where a key's click lands: the highlighted entry, else where the pointer rests.
TPoint clickPoint() {
  if (waitingForPlayer())
    if (const TWaitTarget* t = target(key_highlight)) return centre(t->rect);
  TPoint p;
  if (!platform().pointerInClient(p.x, p.y)) p = {};
  return p;
}

// The arrows step through the enabled entries in the order of their indices, round.
void stepHighlight(int32_t step) {
  if (!waitingForPlayer()) return;
  std::vector<TWaitTarget> targets = currentWait().targets;
  if (targets.empty()) return;
  std::sort(targets.begin(), targets.end(),
            [](const TWaitTarget& a, const TWaitTarget& b) { return a.index < b.index; });
  const auto n = static_cast<int32_t>(targets.size());
  int32_t at = -1;
  for (int32_t i = 0; i < n; ++i)
    if (targets[static_cast<size_t>(i)].index == key_highlight) at = i;
  at = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
  key_highlight = targets[static_cast<size_t>(at)].index;
  moveTo(centre(targets[static_cast<size_t>(at)].rect));
}

// Digit 1 is the first entry, 9 the ninth, 0 the tenth.
void pickDigit(int32_t digit) {
  if (!waitingForPlayer()) return;
  const TWaitTarget* t = target(digit == 0 ? 9 : digit - 1);
  if (!t) return;
  key_highlight = t->index;
  moveTo(centre(t->rect));
  clickAt(TMouseButton::Left, centre(t->rect));
}

}  // namespace

void setOptionsOpener(std::function<void()> open) { optionsOpener() = std::move(open); }
void setHelpOpener(std::function<void()> open) { helpOpener() = std::move(open); }

namespace {

// Opens one overlay over the wait in force; a key that opens one, pressed while one is open,
// asks it to close instead.
void openOverlay(const std::function<void()>& open) {
  if (overlay_open) {
    overlay_close_asked = true;
    return;
  }
  if (!open) return;
  overlay_open = true;
  overlay_close_asked = false;
  open();
  overlay_open = false;
  key_highlight = -1;
}

}  // namespace

void pointerMoved() { key_highlight = -1; }

bool optionsCloseAsked() {
  const bool asked = overlay_close_asked;
  overlay_close_asked = false;
  return asked;
}

void keyPressed(const std::string& name) {
  const TPlayerSettings& s = playerSettings();
  if (sameKey(name, s.key_hurry)) {
    setHurryKey(true);
  } else if (sameKey(name, s.key_mute)) {
    toggleMute();
  } else if (sameKey(name, s.key_options)) {
    openOverlay(optionsOpener());
  } else if (sameKey(name, "F1")) {
    openOverlay(helpOpener());
  } else if (sameKey(name, "Return") || sameKey(name, "Space") || sameKey(name, "Keypad Enter")) {
    clickAt(TMouseButton::Left, clickPoint());
  } else if (sameKey(name, "Backspace")) {
    clickAt(TMouseButton::Right, clickPoint());
  } else if (sameKey(name, "Up") || sameKey(name, "Left")) {
    stepHighlight(-1);
  } else if (sameKey(name, "Down") || sameKey(name, "Right")) {
    stepHighlight(1);
  } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    pickDigit(name[0] - '0');
  }
}

void keyReleased(const std::string& name) {
  if (sameKey(name, playerSettings().key_hurry)) setHurryKey(false);
}
