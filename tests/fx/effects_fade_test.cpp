/*
 * Checks a fade that works inside a rectangle of the target in two modes. Mode 1 blends a picture
 * in and leaves its white pixels transparent; mode 0 blends the target over to the background,
 * white included. The expected greys follow from each step blending the previous, already rounded
 * result, with a last frame at full strength.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "gfx/effects.h"

namespace {

class FadeDraw : public TEffectsTest {};

constexpr TRect kRect{2, 1, 6, 4};

// Red alone is enough, since the pictures read through it are grey.
uint8_t grey(const TPicture& p, int32_t x, int32_t y) { return p.pixel(x, y).r; }

TEST_F(FadeDraw, FadeInBuildsUpAndKeepsWhiteTransparent) {
  // Four steps at 25 %: 0 -> 50 -> 88 (87.5, halves to even) -> 116 -> 200 at full.
  TPicture picture = solidPicture(4, 3, {200, 200, 200});
  picture.setPixel(0, 0, kWhite);
  TPicture target = solidPicture(8, 5, kBlack);
  const TPicture untouched = solidPicture(4, 3, {1, 2, 3});  // the background is not used

  // A click that arrives during the fade waits: no events are handled between its frames.
  headless->pushEvent({TPlatformEvent::Kind::MouseUp, TMouseButton::Left, 3, 3});
  bm_fadeDraw(picture, target, 1, 4, kRect, untouched);
  finish();

  ASSERT_EQ(frames.size(), 4u);
  // Three waits of 20 ms; the last frame has none.
  EXPECT_EQ(headless->nowMs(), 60u);
  const uint8_t expected[] = {50, 88, 116, 200};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(grey(frames[i].picture, 3, 2), expected[i]) << i;
    // Pixel 2, 1 of the target is the rectangle's corner, where the picture's white pixel 0, 0
    // lands.
    EXPECT_EQ(frames[i].picture.pixel(2, 1), kBlack) << "white stays see-through, frame " << i;
    EXPECT_EQ(grey(frames[i].picture, 1, 1), 0) << "outside the rect, frame " << i;
  }
  // The click is still queued and the handler has not run.
  EXPECT_EQ(headless->pendingEvents(), 1u);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(samePixels(target, frames.back().picture));
}

TEST_F(FadeDraw, StepsBelowOneFadeInWithASingleFullFrame) {
  // One step or fewer goes straight to the full frame, without a wait.
  for (int32_t steps : {0, -5, 1}) {
    frames.clear();
    const uint64_t presents_before = headless->presentCount(), start = headless->nowMs();
    TPicture target = solidPicture(8, 5, kBlack);
    bm_fadeDraw(solidPicture(4, 3, {200, 0, 0}), target, 1, steps, kRect, target);
    finish();
    EXPECT_EQ(headless->presentCount() - presents_before, 1u) << steps;
    EXPECT_EQ(headless->nowMs() - start, 0u) << steps;
    EXPECT_EQ(target.pixel(3, 2), (TColor{200, 0, 0})) << steps;
  }
}

TEST_F(FadeDraw, CrossFadeTakesTheRectBackToTheBackground) {
  // Two steps at 50 %: 0 -> 100 -> 150, then the background itself.
  TPicture target = solidPicture(8, 5, kBlack);
  TPicture background = solidPicture(8, 5, {200, 200, 200});
  background.setPixel(2, 1, kWhite);  // no transparency in this mode
  const TPicture ignored = solidPicture(8, 5, {9, 9, 9});
  bm_fadeDraw(ignored, target, 0, 2, kRect, background);
  finish();

  ASSERT_EQ(frames.size(), 3u);
  // Both blended frames wait 20 ms, the closing background frame does not.
  EXPECT_EQ(headless->nowMs(), 40u);
  const uint8_t expected[] = {100, 150, 200};
  for (size_t i = 0; i < 3; ++i) {
    // Right and bottom are exclusive: 5, 3 is the last pixel inside the rectangle and 6, 3 lies
    // just outside.
    EXPECT_EQ(grey(frames[i].picture, 5, 3), expected[i]) << i;
    EXPECT_EQ(grey(frames[i].picture, 6, 3), 0) << "outside the rect, frame " << i;
  }
  // White is copied here like any other colour.
  EXPECT_EQ(target.pixel(2, 1), kWhite);
  EXPECT_EQ(target.pixel(5, 3), (TColor{200, 200, 200}));
}

TEST_F(FadeDraw, UnknownModeDrawsNothing) {
  TPicture target = solidPicture(8, 5, kBlack);
  bm_fadeDraw(solidPicture(4, 3, kWhite), target, 2, 4, kRect, solidPicture(8, 5, kWhite));
  EXPECT_EQ(headless->presentCount(), 0u);
  EXPECT_TRUE(samePixels(target, solidPicture(8, 5, kBlack)));
}

}  // namespace
