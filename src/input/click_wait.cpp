/*
 * Holds click_result at kModeMessageClick while the wait is published, and takes any other value
 * in it as the click.
 */
#include "input/click_wait.h"

#include "gfx/present.h"
#include "input/input_modes.h"
#include "input/wait_state.h"
#include "input/waits.h"

bool clickWait(const TPicture& shown, const std::string& text, TClickWaitShow show) {
  const bool every_step = show == TClickWaitShow::EveryStep;
  if (!every_step) presentPicture(shown);
  click_result = kModeMessageClick;
  TWaitState published;
  published.kind = TWaitKind::MessageClick;
  published.mode = kModeMessageClick;
  published.text = text;
  const TWaitScope scope(published, [] { return click_result == kModeMessageClick; });
  while (click_result == kModeMessageClick) {
    const bool waited = WaitTime(100);
    // Tested before click_result is read again, so in Once a click during a step that was cut
    // short still gives false.
    if (!running || (!waited && !every_step)) return false;
    if (every_step) presentPicture(shown);
  }
  return true;
}
