/*
 * Checks text that appears over time: bm_typeText, which adds a character after each delay, and
 * bm_stateNumDraw, which makes a number jump, hold and vanish. The fixture's sleep hook stores the
 * frame presented since the previous sleep together with its time, then runs on_sleep, through
 * which a test skips a wait or clears running in the middle of an effect. A frame is noticed at
 * the next sleep, so a test that needs the final frame must call keepLastFrame after the effect
 * returns.
 */
#include "fx/timed_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "gfx/draw_test_support.h"
#include "gfx/text_draw.h"
#include "input/waits.h"
#include "text/cp932.h"

namespace {

constexpr TColor kGround{10, 20, 30};
constexpr TColor kNumberInk{200, 0, 0};

class TimedTextTest : public THeadlessTest {
 protected:
  void SetUp() override {
    THeadlessTest::SetUp();
    running = true;
    // Keep every frame as it is shown; a frame is presented after each wait.
    headless->setSleepHook([this](uint32_t) {
      // One wait may take several sleeps; comparing with seen stores its frame once. Two presents
      // with no sleep between them would leave just the later frame.
      if (headless->presentCount() != seen) {
        seen = headless->presentCount();
        frames.push_back(headless->lastFrame());
        frame_times.push_back(headless->nowMs());
      }
      ++sleeps;
      if (on_sleep) on_sleep(sleeps);
    });
  }
  // running lives outside the fixture, so a false left by a test would carry over into the next
  // one.
  void TearDown() override { running = true; }
  void keepLastFrame() {
    if (headless->presentCount() != seen) {
      seen = headless->presentCount();
      frames.push_back(headless->lastFrame());
      frame_times.push_back(headless->nowMs());
    }
  }
  uint64_t seen = 0;
  int sleeps = 0;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<uint64_t> frame_times;
  std::function<void(int)> on_sleep;
};

TPicture groundWithFont() {
  TPicture p = solidPicture(200, 60, kGround);
  p.font.size = 12;
  p.font.color = TColor{0, 0, 200};
  return p;
}

// Draws the text in one go on a fresh ground, giving the frame expected once that much has been
// typed.
std::vector<uint8_t> drawnText(const std::string& text, TRect rect) {
  TPicture p = groundWithFont();
  bm_textDraw(text, rect, p, p.font);
  return p.bytes();
}

TEST_F(TimedTextTest, TypeTextShowsWholeCharactersOneDelayApart) {
  const TRect rect{0, 0, 200, 40};
  const std::string a = "a", ka = sj("あ"), so = sj("ソ");  // ソ ends in the byte of "\"
  const std::string text = a + ka + "b" + so + "c";
  TPicture p = groundWithFont();
  bm_typeText(text, p, rect, 50);
  keepLastFrame();
  // The text has seven bytes but five characters, so stepping by bytes would give extra frames
  // with half a character.
  const std::vector<std::string> shown = {a, a + ka, a + ka + "b", a + ka + "b" + so, text};
  ASSERT_EQ(frames.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(frames[i], drawnText(shown[i], rect)) << i;
    // The delay comes before its character: the first frame is at 50 ms and the fifth at 250 ms.
    EXPECT_EQ(frame_times[i], 50 * (i + 1)) << i;
  }
}

TEST_F(TimedTextTest, TypeTextSkippedShowsTheRestAtOnce) {
  const TRect rect{0, 0, 200, 40};
  const std::string text = sj("ロスカルの店");
  TPicture p = groundWithFont();
  on_sleep = [](int n) {
    if (n == 7) SkipWait();  // during the second character's wait
  };
  bm_typeText(text, p, rect, 50);
  keepLastFrame();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], drawnText(sj("ロ"), rect));
  EXPECT_EQ(frames[1], drawnText(text, rect));
}

TEST_F(TimedTextTest, TypeTextStopsDrawingWhenTheProgramStops) {
  TPicture p = groundWithFont();
  on_sleep = [](int n) {
    if (n == 7) running = false;
  };
  bm_typeText(sj("ロスカルの店"), p, {0, 0, 200, 40}, 50);
  EXPECT_EQ(headless->presentCount(), 1u);
}

TEST_F(TimedTextTest, StateNumRefusesAnAreaOutsideThePicture) {
  TFont font;
  font.size = 12;
  font.color = kNumberInk;
  const TPicture original = solidPicture(100, 60, kGround);
  // The number "7" at 12 points makes an area of roughly 17 x 26 pixels.
  const std::pair<int32_t, int32_t> places[] = {{-1, 10}, {90, 10}, {10, -1}, {10, 50}};
  // Each place breaks one edge of the 100 x 60 picture: 90 + 17 passes the right side and 50 + 26
  // the bottom.
  for (auto [x, y] : places) {
    TPicture p = original;
    headless->clearMessages();
    EXPECT_FALSE(bm_stateNumDraw(p, x, y, 100, 7, font)) << x << "," << y;
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"bm_stateNumDrawでパラムが異常です。"});
    EXPECT_EQ(p.bytes(), original.bytes());
  }
  EXPECT_EQ(headless->presentCount(), 0u);
}

// The first row of the frame holding the number's ink, if any.
std::optional<int32_t> inkTop(const std::vector<uint8_t>& frame, int32_t w, int32_t h) {
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // Rows are packed without padding, three bytes a pixel: with w = 200, pixel (5, 2) starts at
      // (400 + 5) * 3 = 1215.
      const uint8_t* p = &frame[(static_cast<size_t>(y) * w + x) * 3];
      if (p[0] == kNumberInk.r && p[1] == kNumberInk.g && p[2] == kNumberInk.b) return y;
    }
  return std::nullopt;
}

TEST_F(TimedTextTest, StateNumJumpsThirtyTimesHoldsAndErases) {
  TFont font;
  font.size = 24;
  font.color = kNumberInk;
  const TPicture original = patternPicture(200, 150);
  TPicture p = original;
  ASSERT_TRUE(bm_stateNumDraw(p, 50, 60, 100, 1234, font));
  keepLastFrame();
  // Thirty moves and the erased picture.
  ASSERT_EQ(frames.size(), 31u);
  EXPECT_EQ(frames.back(), original.bytes());  // erased at the end
  EXPECT_EQ(p.bytes(), original.bytes());
  EXPECT_EQ(frame_times.back(), 300u + 2000u);  // ten-millisecond moves, then a 2 s hold
  for (int k = 0; k < 30; ++k) EXPECT_EQ(frame_times[static_cast<size_t>(k)], 10u * k) << k;

  std::vector<int32_t> tops;
  for (size_t k = 0; k < 30; ++k) {
    const auto top = inkTop(frames[k], 200, 150);
    ASSERT_TRUE(top.has_value()) << k;
    tops.push_back(*top);
  }
  // Ten steps up, ten down, five up, five down, ending where it began.
  const int32_t step = tops[0] - tops[1];
  EXPECT_GT(step, 0);
  int32_t offset = 0;
  // Frame move - 1 shows the number after that move, measured against its resting place in
  // tops[29]. The offset is -10 steps after move 10, 0 after 20, -5 after 25 and 0 after 30.
  for (int move = 1; move <= 30; ++move) {
    offset += (move <= 10 || (move > 20 && move <= 25)) ? -step : step;
    EXPECT_EQ(tops[static_cast<size_t>(move - 1)] - tops[29], offset) << move;
  }
}

TEST_F(TimedTextTest, StateNumGivesFalseWhenTheProgramStops) {
  TFont font;
  font.size = 12;
  font.color = kNumberInk;
  TPicture p = solidPicture(200, 100, kGround);
  on_sleep = [](int n) {
    if (n == 3) running = false;
  };
  EXPECT_FALSE(bm_stateNumDraw(p, 20, 20, 100, 5, font));
  // The third frame is already up when the third sleep clears running; nothing is presented after
  // it, not even the erased picture.
  EXPECT_EQ(headless->presentCount(), 3u);
}

}  // namespace
