#include "screens/overlay_scope.h"

#include <algorithm>

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/platform.h"

namespace {

// Overlays open over overlays (the help from the options): only the outermost freezes time,
// or the inner one's time would be taken off twice.
int32_t open_overlays = 0;

TPicture shownPicture() {
  int32_t w = 0, h = 0;
  const uint8_t* frame = platform().presentedFrame(w, h);
  if (frame == nullptr || w != kClientWidth || h != kClientHeight) return back_picture;
  TPicture p(w, h);
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* from = frame + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
    std::copy(from, from + static_cast<size_t>(w) * 3, p.row(y));
  }
  return p;
}

}  // namespace

TOverlayScope::TOverlayScope()
    : click_result_(click_result),
      choice_index_(choice_index),
      skipped_(wait_skipped),
      opened_at_(platform().nowMs()),
      under_(shownPicture()) {
  ++open_overlays;
}

TOverlayScope::~TOverlayScope() {
  --open_overlays;
  click_result = click_result_;
  choice_index = choice_index_;
  wait_skipped = skipped_;
  if (open_overlays == 0) freezeTime(platform().nowMs() - opened_at_);
  if (running) presentPicture(under_);
}
