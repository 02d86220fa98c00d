/*
 * Shows the help pages over the current screen in a wait loop of its own. The mouse handler only
 * changes the THelpReader; the inner loop polls it every 10 ms, and the outer loop redraws when
 * the page has changed.
 */
#include "screens/help_overlay.h"

#include <cstddef>

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/key_actions.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "screens/help_pages.h"
#include "screens/overlay_scope.h"

namespace {

struct THelpReader {
  size_t page = 0;
  bool done = false;
};

}  // namespace

void openHelpOverlay() {
  if (!running || helpPages().empty()) return;
  const TOverlayScope scope;
  THelpReader reader;
  const THandlerScope handlers(
      {[&reader](TMouseButton button, int32_t, int32_t) {
         if (button == TMouseButton::Right || reader.page + 1 >= helpPages().size())
           reader.done = true;
         else
           ++reader.page;
       },
       [](bool, int32_t, int32_t) {}});
  while (running && !reader.done) {
    const size_t page = reader.page;
    // Each page starts from a new copy of the screen below, since drawHelpPage darkens the picture
    // it gets and repeated tints would add up.
    TPicture screen = scope.under();
    drawHelpPage(screen, page);
    presentPicture(screen);
    TWaitState state;
    state.kind = TWaitKind::MessageClick;
    state.text = helpPages()[page];
    const TWaitScope published(state, [&reader, page] { return !reader.done && reader.page == page; });
    while (running && !reader.done && reader.page == page) {
      WaitTime(10);
      if (optionsCloseAsked()) reader.done = true;
    }
  }
}
