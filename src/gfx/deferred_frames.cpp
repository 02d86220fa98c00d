/*
 * Draws each frame at once or leaves it as the pending frame, with pending_ telling whether it
 * still waits.
 */
#include "gfx/deferred_frames.h"

#include <utility>

#include "platform/pending_frame.h"
#include "platform/platform.h"

TDeferredFrames::TDeferredFrames() : defer_(platformInstalled() && platform().headless()) {}

// The waiting frame captures this object, so it must be drawn before that goes.
TDeferredFrames::~TDeferredFrames() { flush(); }

void TDeferredFrames::show(std::function<void()> draw) {
  if (!defer_) {
    draw();
    return;
  }
  pending_ = true;
  setPendingFrame([this, draw = std::move(draw)] {
    pending_ = false;
    draw();
  });
}

void TDeferredFrames::flush() {
  if (pending_) drawPendingFrame();
}

void TDeferredFrames::drop() {
  if (!pending_) return;
  pending_ = false;
  clearPendingFrame();
}
