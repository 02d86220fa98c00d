/*
 * Checks a fade that goes from the shown picture to a plain colour and on to a new picture. Each
 * blended frame covers a tenth of the distance still left. The shown picture takes the new one
 * only when the fade runs to its end, so a changed flag or a stopped program leaves it as it was.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "fx/effects.h"

namespace {

class FadeThrough : public TEffectsTest {
 protected:
  const TPicture old = solidPicture(6, 4, {0, 0, 0});
  const TPicture fresh = solidPicture(6, 4, {100, 250, 30});
  const TColor colour{200, 100, 0};
};

TEST_F(FadeThrough, FadesToTheColourAndOnToTheNewPicture) {
  TPicture shown = old;
  const int32_t watched = 1;
  EXPECT_TRUE(bm_fadeThrough(shown, fresh, watched, 30, colour));
  finish();
  // 15 frames towards the colour, one of the colour, 15 towards the new picture, the picture.
  ASSERT_EQ(frames.size(), 32u);
  // 32 frames with 31 waits between them.
  EXPECT_EQ(headless->nowMs(), 31u * 30u);
  EXPECT_EQ(frames[0].picture.pixel(5, 3), (TColor{20, 10, 0}));
  EXPECT_EQ(frames[1].picture.pixel(5, 3), (TColor{38, 19, 0}));  // 20 + 18, 10 + 9
  EXPECT_EQ(frames[15].picture.pixel(5, 3), colour);
  // A tenth of the way from the plain colour: 200 - 10, 100 + 15 and 0 + 3.
  EXPECT_EQ(frames[16].picture.pixel(5, 3), (TColor{190, 115, 3}));
  EXPECT_TRUE(samePixels(frames.back().picture, fresh));
  EXPECT_TRUE(samePixels(shown, fresh));
}

TEST_F(FadeThrough, StopsFalseAndLeavesTheShownPictureAlone) {
  struct TCase {
    const char* what;
    int sleep;        // the change comes during this sleep (one per 10 ms frame)
    int32_t watched;  // the watched flag's new value, or -1 to stop the program
    uint64_t presents;
  };
  const TCase cases[] = {
      {"flag dropped while fading to the colour", 3, 0, 3},
      {"flag changed while fading to the picture", 20, 2, 20},
      {"flag dropped while fading to the picture", 25, 0, 25},
      {"program stopped while fading to the colour", 4, -1, 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The sleep numbers in the cases count from the start of each fade.
    sleeps = 0;
    const uint64_t presents_before = headless->presentCount();
    int32_t watched = 1;
    on_sleep = [&](int n) {
      if (n != c.sleep) return;
      if (c.watched < 0) {
        running = false;
      } else {
        watched = c.watched;
      }
    };
    TPicture shown = old;
    EXPECT_FALSE(bm_fadeThrough(shown, fresh, watched, 10, colour));
    // With one sleep per frame, the number of the interrupting sleep is also the number of frames
    // presented.
    EXPECT_EQ(headless->presentCount() - presents_before, c.presents);
    EXPECT_TRUE(samePixels(shown, old));
    // The fixture resets this only after the whole test, and the next case needs it set.
    running = true;
  }
}

}  // namespace
