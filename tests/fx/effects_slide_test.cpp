/*
 * Checks a slide that moves a new picture into a rectangle of the target from one of its four
 * edges. A reference function gives the expected pixel for a direction and a remaining distance,
 * and recorded frames are compared with it in full. The mouse handlers are off while the picture
 * travels and must be back on return, also when the program stops midway.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/effects.h"

namespace {

constexpr TRect kRect{10, 5, 50, 35};  // the new picture's own size, 40 x 30
constexpr int32_t kSteps = 10;         // 3 rows or 4 columns a step

// What a slide frame holds at (x, y) when the new picture still has m pixels to travel.
TColor slidePixel(int32_t direction, int32_t m, int32_t x, int32_t y, const TPicture& fresh,
                  const TPicture& old, const TPicture& target_before) {
  // The slide must not touch the target outside the rectangle.
  if (x < kRect.left || x >= kRect.right || y < kRect.top || y >= kRect.bottom)
    return target_before.pixel(x, y);
  // The new picture is read in its own coordinates, the old one in those of the window.
  const int32_t lx = x - kRect.left, ly = y - kRect.top;
  const int32_t w = kRect.width(), h = kRect.height();
  switch (direction) {
    case 0:
      // The picture sits m rows above its place, so its lower rows show first. With m = 24 and a
      // height of 30, rows 0 to 5 of the rectangle hold rows 24 to 29 of the picture.
      return ly < h - m ? fresh.pixel(lx, ly + m) : old.pixel(x, y);
    case 1:
      // Enters from the bottom: the picture's top rows show first, and the rows above them keep
      // the old picture.
      return ly >= m ? fresh.pixel(lx, ly - m) : old.pixel(x, y);
    case 2:
      // Enters from the left, led by the picture's right-hand columns.
      return lx < w - m ? fresh.pixel(lx + m, ly) : old.pixel(x, y);
    default:
      // Enters from the right, led by its left-hand columns.
      return lx >= m ? fresh.pixel(lx - m, ly) : old.pixel(x, y);
  }
}

void expectSlideFrame(const TPicture& shown, int32_t direction, int32_t m, const TPicture& fresh,
                      const TPicture& old, const TPicture& target_before) {
  for (int32_t y = 0; y < shown.height(); ++y)
    for (int32_t x = 0; x < shown.width(); ++x)
      ASSERT_EQ(shown.pixel(x, y), slidePixel(direction, m, x, y, fresh, old, target_before))
          << "direction " << direction << " m " << m << " at " << x << "," << y;
}

class SlideDraw : public TEffectsTest {
 protected:
  const TPicture fresh = coordinatePicture(40, 30, 200);
  const TPicture old = coordinatePicture(60, 40, 90);
  const TPicture target_before = solidPicture(60, 40, {7, 7, 7});
};

TEST_F(SlideDraw, EachDirectionEntersFromItsEdgeWithTheMouseOff) {
  for (int32_t direction = 0; direction <= 3; ++direction) {
    SCOPED_TRACE(direction);
    frames.clear();
    const uint64_t presents_before = headless->presentCount();
    const uint64_t start = headless->nowMs();
    TPicture target = target_before;
    bm_slideDraw(fresh, target, direction, kSteps, kRect, old);
    finish();

    ASSERT_EQ(headless->presentCount() - presents_before, 10u);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(headless->nowMs() - start, 100u);
    // Directions 0 and 1 travel over the height, 2 and 3 over the width.
    const int32_t unit = direction <= 1 ? 30 / kSteps : 40 / kSteps;
    // Frame i still has 8 - i units to go, so the first frame has already moved two of the ten: 24
    // rows are left, or 32 columns. Frame 8 arrives, and frame 9 shows the same picture again.
    expectSlideFrame(frames[0].picture, direction, unit * 8, fresh, old, target_before);
    expectSlideFrame(frames[4].picture, direction, unit * 4, fresh, old, target_before);
    expectSlideFrame(frames[8].picture, direction, 0, fresh, old, target_before);
    expectSlideFrame(frames[9].picture, direction, 0, fresh, old, target_before);
    expectSlideFrame(target, direction, 0, fresh, old, target_before);
    // The last frame is taken after the slide has returned; every wait came before it.
    for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_FALSE(frames[i].mouse_on) << i;
    EXPECT_TRUE(mouseOn());
  }
}

TEST_F(SlideDraw, ADirectionOutsideTheFourDoesNothing) {
  // The values just below and just above the accepted range.
  for (int32_t direction : {-1, 4}) {
    TPicture target = target_before;
    bm_slideDraw(fresh, target, direction, kSteps, kRect, old);
    EXPECT_EQ(headless->presentCount(), 0u);
    EXPECT_EQ(headless->nowMs(), 0u);
    EXPECT_TRUE(samePixels(target, target_before));
    EXPECT_TRUE(mouseOn());
  }
}

TEST_F(SlideDraw, StopsWhenTheProgramStopsAndGivesTheMouseBack) {
  on_sleep = [](int n) {
    if (n == 3) running = false;
  };
  TPicture target = target_before;
  bm_slideDraw(fresh, target, 0, kSteps, kRect, old);
  finish();
  EXPECT_EQ(headless->presentCount(), 3u);
  // The third frame has 6 units of 3 rows left, and the target keeps that half-finished state.
  expectSlideFrame(target, 0, 3 * 6, fresh, old, target_before);
  EXPECT_TRUE(mouseOn());
}

TEST_F(SlideDraw, FewerThanTwoStepsLaysThePictureAtOnce) {
  // One step or none leaves nothing to travel: a single frame shows the picture in place.
  for (int32_t steps : {1, 0}) {
    frames.clear();
    const uint64_t presents_before = headless->presentCount();
    TPicture target = target_before;
    bm_slideDraw(fresh, target, 1, steps, kRect, old);
    finish();
    EXPECT_EQ(headless->presentCount() - presents_before, 1u);
    expectSlideFrame(target, 1, 0, fresh, old, target_before);
  }
}

}  // namespace
