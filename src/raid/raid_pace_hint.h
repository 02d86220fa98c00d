#pragma once
// The raid screen's word on its speed, in the enhanced look only: one line under the map
// that names the hurry gesture, and the speed shown for a moment whenever it changes.
#include <cstdint>

#include "gfx/picture.h"

// The line under the map, drawn with the raid screen.
void drawRaidHint(TPicture& picture);

// Watches the pace while the raid runs: a change shows the new speed on both pictures, and
// after a while the place is cleared again. Only pictures change, never the raid.
class TRaidPaceFlash {
 public:
  TRaidPaceFlash();
  void update(TPicture& base, TPicture& back);

 private:
  uint32_t seen_changes_;
  uint64_t shown_at_ = 0;
  bool shown_ = false;
};
