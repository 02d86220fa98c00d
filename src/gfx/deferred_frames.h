#pragma once
// The frames of an effect that only pass time. The window draws each one at once; headless
// play puts each off until something can see it (platform/pending_frame.h) and draws the one
// still put off when the effect leaves early, so a game played without a screen skips the
// drawing that nobody looks at. The frames and the clock are exactly those of the window.
//
// A frame given to show() must bring the picture and the window to that frame by itself:
// either it draws over everything its earlier frames drew, or it catches up with them.
#include <functional>

class TDeferredFrames {
 public:
  TDeferredFrames();
  ~TDeferredFrames();
  TDeferredFrames(const TDeferredFrames&) = delete;
  TDeferredFrames& operator=(const TDeferredFrames&) = delete;

  // Draws (and presents) the frame now, or puts it off in place of the one before.
  void show(std::function<void()> draw);
  // Draws the frame put off now: what follows still lets the window show it for a while.
  void flush();
  // Forgets the frame put off: what follows covers it before anything could see it.
  void drop();

 private:
  bool defer_;
  bool pending_ = false;
};
