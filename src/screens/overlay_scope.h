#pragma once
// What an overlay (the options, the help pages) keeps while it lies over the wait in force:
// the picture the window shows, and what the wait under it reads and writes. Leaving the scope
// puts them back, and the time the outermost overlay was open does not count for the waits
// under it, so the screen below goes on exactly where it stood.
#include <cstdint>

#include "gfx/picture.h"

class TOverlayScope {
 public:
  TOverlayScope();
  ~TOverlayScope();
  TOverlayScope(const TOverlayScope&) = delete;
  TOverlayScope& operator=(const TOverlayScope&) = delete;

  // What the window showed when the overlay opened.
  const TPicture& under() const { return under_; }

 private:
  int32_t click_result_, choice_index_;
  bool skipped_;
  uint64_t opened_at_;
  TPicture under_;
};
