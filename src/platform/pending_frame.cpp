#include "platform/pending_frame.h"

#include <utility>

namespace {
std::function<void()> pending_frame;
}  // namespace

void setPendingFrame(std::function<void()> draw) { pending_frame = std::move(draw); }

void clearPendingFrame() { pending_frame = nullptr; }

void drawPendingFrame() {
  if (!pending_frame) return;
  // Taken out first: the drawing presents, and a present must not find it again.
  const std::function<void()> draw = std::move(pending_frame);
  pending_frame = nullptr;
  draw();
}
