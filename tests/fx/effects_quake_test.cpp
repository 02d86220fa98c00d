#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/effects.h"
#include "input/waits.h"

namespace {

class QuakeDraw : public TEffectsTest {
 protected:
  const TPicture picture = coordinatePicture(30, 20, 1);
  const TPicture background = solidPicture(30, 20, {0, 0, 222});
};

// The frame with rect's content moved by (u, v) over the background.
TPicture shakenFrame(const TPicture& picture, const TPicture& background, TRect rect, int32_t u,
                     int32_t v) {
  TPicture f = picture;
  for (int32_t y = 0; y < f.height(); ++y)
    for (int32_t x = 0; x < f.width(); ++x) {
      const bool in_rect = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      const int32_t sx = x - u, sy = y - v;  // where the moved content comes from
      const bool in_moved =
          sx >= rect.left && sx < rect.right && sy >= rect.top && sy < rect.bottom;
      if (in_moved) {
        f.setPixel(x, y, picture.pixel(sx, sy));
      } else if (in_rect) {
        f.setPixel(x, y, background.pixel(x, y));
      }
    }
  return f;
}

TEST_F(QuakeDraw, OffsetsAlternateAndTheLastFrameIsUnshaken) {
  struct TCase {
    int32_t dy, dx, count;
    TRect rect;
    std::vector<std::pair<int32_t, int32_t>> offsets;  // (u, v) per frame
  };
  const TCase cases[] = {
      // The battle's shake: six frames sideways.
      {0, 6, 5, {8, 4, 22, 16}, {{3, 0}, {-6, 0}, {3, 0}, {-6, 0}, {3, 0}, {-6, 0}}},
      // Up and down: half a step down on every third frame; -3 div 2 truncates to -1.
      {4, -3, 3, {8, 4, 22, 16}, {{-1, 2}, {3, -4}, {-1, -4}, {3, 2}}},
      // At the picture's corner the moved content is cut to the frame.
      {5, 7, 1, {0, 0, 10, 8}, {{3, 2}, {-7, -5}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.count);
    frames.clear();
    const uint64_t start = headless->nowMs();
    EXPECT_TRUE(bm_quakeDraw(picture, background, c.dy, c.dx, c.count, c.rect));
    finish();
    ASSERT_EQ(frames.size(), c.offsets.size() + 1);
    EXPECT_EQ(headless->nowMs() - start, 100u * c.offsets.size());
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      const auto [u, v] = c.offsets[i];
      EXPECT_TRUE(samePixels(frames[i].picture, shakenFrame(picture, background, c.rect, u, v)))
          << "frame " << i;
      EXPECT_TRUE(frames[i].mouse_on);
    }
    EXPECT_TRUE(samePixels(frames.back().picture, picture));
  }
}

TEST_F(QuakeDraw, ACutWaitOrAStoppedProgramEndsItFalse) {
  // The mouse stays on: a click whose handler skips the wait ends the quake.
  TMouseHandlers skipper;
  skipper.up = [](TMouseButton, int32_t, int32_t) { SkipWait(); };
  setHandlers(skipper);
  on_sleep = [this](int n) {
    if (n == 12) headless->pushEvent({TPlatformEvent::Kind::MouseUp, TMouseButton::Left, 1, 1});
  };
  EXPECT_FALSE(bm_quakeDraw(picture, background, 0, 6, 5, {8, 4, 22, 16}));
  EXPECT_EQ(headless->presentCount(), 2u);

  setHandlers(clickCounter());
  sleeps = 0;
  on_sleep = [](int n) {
    if (n == 15) running = false;
  };
  EXPECT_FALSE(bm_quakeDraw(picture, background, 0, 6, 5, {8, 4, 22, 16}));
  EXPECT_EQ(headless->presentCount(), 2u + 2u);
}

}  // namespace
