#pragma once
// A headless window with a virtual clock, and a recorder of the frames an effect shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gfx/draw_test_support.h"
#include "gfx/picture.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/waits.h"
#include "support/headless_game.h"

// One frame as the window showed it, with what was true while the effect waited after it.
struct TShownFrame {
  TPicture picture;
  uint64_t at_ms = 0;
  bool mouse_on = false;
};

class TEffectsTest : public THeadlessTest {
 protected:
  void SetUp() override {
    headless = startHeadlessGame();
    setHandlers(clickCounter());
    // Every present of an effect is followed by a wait, so the frame on the window at each
    // sleep is the one just shown; a sleep with no new present adds nothing. Looking at the
    // window draws a frame that headless play put off.
    headless->setSleepHook([this](uint32_t) {
      ++sleeps;
      headless->lastFrame();
      if (headless->presentCount() != recorded_presents) keepLastFrame();
      if (on_sleep) on_sleep(sleeps);
    });
  }
  void TearDown() override {
    headless->setSleepHook({});
    setHandlers({});
    running = true;
  }

  // The frame shown last, after the effect returned.
  void finish() {
    headless->lastFrame();
    if (headless->presentCount() != recorded_presents) keepLastFrame();
  }

  TMouseHandlers clickCounter() {
    TMouseHandlers pair;
    pair.up = [this](TMouseButton, int32_t, int32_t) { ++clicks; };
    return pair;
  }

  static bool mouseOn() { return static_cast<bool>(currentHandlers().up); }

  std::vector<TShownFrame> frames;
  std::function<void(int)> on_sleep;  // called with the number of sleeps so far
  int sleeps = 0;
  int clicks = 0;

 private:
  void keepLastFrame() {
    recorded_presents = headless->presentCount();
    TShownFrame f;
    f.picture = TPicture(headless->frameWidth(), headless->frameHeight());
    const std::vector<uint8_t>& bytes = headless->lastFrame();
    for (int32_t y = 0; y < f.picture.height(); ++y)
      std::copy_n(bytes.data() + static_cast<size_t>(y) * f.picture.stride(), f.picture.stride(),
                  f.picture.row(y));
    f.at_ms = headless->nowMs();
    f.mouse_on = mouseOn();
    frames.push_back(std::move(f));
  }
  uint64_t recorded_presents = 0;
};
