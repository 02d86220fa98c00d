// What one batch of input becomes in a recorded script: keys are recorded held and let go, in
// their place among the clicks, so that a replay presses them at the same point of the game.
#include <gtest/gtest.h>

#include "platform/session_recorder.h"

namespace {

TPlatformEvent event(TPlatformEvent::Kind kind, int32_t x = 0, int32_t y = 0, std::string key = {}) {
  TPlatformEvent ev;
  ev.kind = kind;
  ev.x = x;
  ev.y = y;
  ev.key = std::move(key);
  return ev;
}

TEST(SessionBatch, KeysAreRecordedInTheirPlaceAmongThePointersEvents) {
  using K = TPlatformEvent::Kind;
  const std::vector<std::string> got = batchCommands({
      event(K::MouseMove, 10, 20),
      event(K::KeyDown, 0, 0, "Left Ctrl"),
      event(K::MouseUp, 30, 40),
      event(K::KeyUp, 0, 0, "Left Ctrl"),
      event(K::MouseDown, 50, 60),  // held: the hurry
      event(K::MouseMove, 70, 80),
  });
  const std::vector<std::string> want{"move 10 20",        "key-down Left Ctrl", "click 30 40 left",
                                      "key-up Left Ctrl",  "press 50 60 left",   "move 70 80"};
  EXPECT_EQ(got, want);
}

}  // namespace
