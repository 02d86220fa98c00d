/*
 * Checks a sprite strip from loading to animated walks by comparing pixels with pictures built by
 * hand. A small sheet is packed into a scratch folder, and the first fixture loads it into a strip
 * before each test. The tests then pick a frame, show or move the strip over a background and
 * compare the target picture. The second fixture also records where the strip stood at each
 * presented frame, so that a walk can be checked step by step. A walk needs a sequence set
 * beforehand.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "effects_fixture.h"
#include "fx/anim_play.h"
#include "pack/pack_format.h"
#include "platform/bmp_encode.h"
#include "text/cp932.h"

namespace {

constexpr int32_t kFrameW = 6, kFrameH = 4;
// Three columns by two rows of frames on a grid shifted one pixel, plus a little more: a frame
// at column 3 still starts inside the sheet.
constexpr int32_t kSheetW = 21, kSheetH = 10;
// The grey differs from white and from the six frame colours, so a frame cut one pixel off the
// grid fails the comparison.
constexpr TColor kBorder{128, 128, 128};

// Red tells the column and green the row: cell 2, 1 is {130, 120, 77}.
TColor frameColour(int32_t c, int32_t r) {
  return {static_cast<uint8_t>(c * 60 + 10), static_cast<uint8_t>(r * 100 + 20), 77};
}

// Each frame a colour of its own, its bottom-right pixel white (the transparent key).
TPicture sheetPicture() {
  // The border goes down first and the frames over it, which leaves columns 0, 19 and 20 and rows
  // 0 and 9 grey.
  TPicture p = solidPicture(kSheetW, kSheetH, kBorder);
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < 3; ++c) {
      const int32_t x = c * kFrameW + 1, y = r * kFrameH + 1;
      p.fill({x, y, x + kFrameW, y + kFrameH}, frameColour(c, r));
      // Has to follow the fill, which would paint over it. In the first frame this is pixel 6, 4
      // of the sheet.
      p.setPixel(x + kFrameW - 1, y + kFrameH - 1, kWhite);
    }
  return p;
}

// Packs the sheet as a single entry and returns the path of the pack. The check is an EXPECT
// because gtest's fatal ASSERT cannot be used in a function that returns a value.
std::string writeSheetPack(const std::string& folder) {
  const TPicture sheet = sheetPicture();
  const std::vector<uint8_t> bmp = encodeBmp24(sheet.width(), sheet.height(), sheet.bytes());
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(buildPack({{"figure.bmp", bmp}}, bytes, error)) << error;
  const std::string path = folder + "/sheet.dat";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the path is handed to a loader.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

class AnimStrip : public TEffectsTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because it starts the headless window. If the ASSERT below fails,
    // gtest skips the test body, so no test works on an unloaded strip.
    TEffectsTest::SetUp();
    ASSERT_TRUE(bm_animLoad(strip, kFrameW, kFrameH, 0, writeSheetPack(folder.path())));
  }

  // The strip drawn at (x, y) over the background: the frame, white showing through.
  void expectDrawnAt(const TPicture& target, int32_t x, int32_t y, TColor colour) {
    for (int32_t j = 0; j < target.height(); ++j)
      for (int32_t i = 0; i < target.width(); ++i) {
        const bool in = i >= x && i < x + kFrameW && j >= y && j < y + kFrameH;
        // The key pixel is the frame's bottom-right corner. For a strip at 10, 10 it is pixel 15,
        // 13, where the background has to show.
        const bool key = i == x + kFrameW - 1 && j == y + kFrameH - 1;
        // A mismatch leaves this helper at its first wrong pixel, but the calling test carries on.
        ASSERT_EQ(target.pixel(i, j), in && !key ? colour : background.pixel(i, j))
            << i << "," << j;
      }
  }

  TScratchFolder folder;
  TAnimStrip strip;
  const TPicture background = coordinatePicture(80, 50, 40);
  // Initialised from background, so it must stay declared after it.
  TPicture target = background;
};

TEST_F(AnimStrip, LoadSetsUpAnUnshownStripWithoutSequence) {
  EXPECT_EQ(strip.sheet.width(), kSheetW);
  EXPECT_EQ(strip.sheet.height(), kSheetH);
  EXPECT_TRUE(samePixels(strip.sheet, sheetPicture()));
  EXPECT_EQ(strip.frame.width(), kFrameW);
  EXPECT_EQ(strip.under.height(), kFrameH);
  EXPECT_EQ(strip.pos, (TRect{0, 0, kFrameW, kFrameH}));
  EXPECT_EQ(strip.white_key, 1);
  EXPECT_EQ(strip.opacity, 100);
  EXPECT_EQ(strip.shown, 0);
  EXPECT_EQ(strip.drawn, 0);
  // -1 marks a strip that has no sequence to play.
  EXPECT_EQ(strip.seq_last, -1);
  for (const TAnimPair& p : strip.seq) EXPECT_EQ(p, (TAnimPair{-1, -1}));
}

TEST_F(AnimStrip, AFailedLoadGivesAnEmptySheetAndBlankFrames) {
  TAnimStrip missing;
  // A missing pack still returns true; the failure shows as a message and an empty sheet.
  EXPECT_TRUE(bm_animLoad(missing, kFrameW, kFrameH, 7, folder.path() + "/no_such.dat"));
  EXPECT_FALSE(headless->messages().empty());
  EXPECT_TRUE(missing.sheet.empty());
  // Cell 0, 0 is accepted even on the empty sheet. No pixel of it lies on the sheet, so the whole
  // frame is white.
  EXPECT_TRUE(bm_animFrame(missing, 0, 0));
  EXPECT_TRUE(samePixels(missing.frame, solidPicture(kFrameW, kFrameH, kWhite)));
  // Blank frames draw nothing.
  bm_animShow(missing, target, background);
  EXPECT_TRUE(samePixels(target, background));
}

TEST_F(AnimStrip, FramesSitOnAGridShiftedOnePixel) {
  struct TCase {
    int32_t c, r;
    bool taken;
  };
  // Bounds: 21 div 6 = 3 columns, 10 div 4 = 2 rows, each inclusive.
  const TCase cases[] = {{0, 0, true},  {2, 1, true},  {3, 0, true},   {0, 2, true},
                         {4, 0, false}, {0, 3, false}, {-1, 0, false}, {0, -1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c << "," << c.r);
    // Puts a known frame in place before each case, so that a refused cell can be seen to leave
    // the frame as it was.
    ASSERT_TRUE(bm_animFrame(strip, 1, 0));
    const TPicture before = strip.frame;
    EXPECT_EQ(bm_animFrame(strip, c.c, c.r), c.taken);
    TPicture expected = before;
    if (c.taken) {
      // Whatever of the grid cell lies off the sheet shows white.
      expected = solidPicture(kFrameW, kFrameH, kWhite);
      const TPicture sheet = sheetPicture();
      for (int32_t y = 0; y < kFrameH; ++y)
        for (int32_t x = 0; x < kFrameW; ++x) {
          // Cell 3, 0 starts at x = 19 on a sheet 21 wide: its first two columns are border grey
          // and the other four white. Cell 0, 2 starts at y = 9 and gets a single row from the
          // sheet.
          const int32_t sx = c.c * kFrameW + 1 + x, sy = c.r * kFrameH + 1 + y;
          if (sheet.contains(sx, sy)) expected.setPixel(x, y, sheet.pixel(sx, sy));
        }
    }
    EXPECT_TRUE(samePixels(strip.frame, expected));
  }
  // A whole frame holds its own colour only: no border, no neighbour.
  bm_animFrame(strip, 2, 1);
  EXPECT_EQ(strip.frame.pixel(0, 0), frameColour(2, 1));
  // One pixel left of the corner, since the corner itself holds the white key.
  EXPECT_EQ(strip.frame.pixel(kFrameW - 2, kFrameH - 1), frameColour(2, 1));
}

// A pair closes the sequence if it holds a -1. seq_last is the index before the last closing pair
// up to the last index passed, or that last index if none closes. With closing pairs at 1 and 4
// and a last index of 5, it is 3.
TEST_F(AnimStrip, SequenceEndsBeforeItsLastClosingPair) {
  struct TCase {
    const char* what;
    std::vector<TAnimPair> pairs;
    int32_t last;
    int32_t seq_last;
  };
  const TAnimPair f{1, 0}, end{-1, -1};
  const TCase cases[] = {
      {"seventh of ten closes", {f, f, f, f, f, f, end, f, f, f}, 9, 5},
      {"no closing pair", {f, f, f, f, f, f, f, f, f, f}, 9, 9},
      {"the last closing pair counts", {f, end, f, f, end, f}, 5, 3},
      {"one -1 is enough", {f, f, {2, -1}}, 2, 1},
      {"closed at once", {end, f}, 1, -1},
      {"pairs past the end passed count as closing", {f, f}, 4, 3},
      {"no pairs", {}, -1, -1},
  };
  // The same strip takes each case in turn, so a new sequence has to replace the end left by the
  // one before.
  for (const TCase& c : cases) {
    EXPECT_TRUE(bm_animSetSeq(strip, c.pairs, c.last)) << c.what;
    EXPECT_EQ(strip.seq_last, c.seq_last) << c.what;
  }
  EXPECT_TRUE(headless->messages().empty());
}

TEST_F(AnimStrip, MoreThanFiftyPairsIsRefusedWithAMessage) {
  const std::vector<TAnimPair> six(6, TAnimPair{2, 1});
  // A valid sequence goes in first, to show that the refused call leaves it alone.
  ASSERT_TRUE(bm_animSetSeq(strip, six, 5));
  const std::vector<TAnimPair> many(51, TAnimPair{0, 0});
  EXPECT_FALSE(bm_animSetSeq(strip, many, 50));
  // Fatal, because the next line indexes the first message.
  ASSERT_EQ(headless->messages().size(), 1u);
  EXPECT_EQ(headless->messages()[0].text_utf8, "param1のデータ数が50を超えています。:50");
  EXPECT_EQ(strip.seq_last, 5);
  // Would be {0, 0} if the refused pairs had been copied before the check.
  EXPECT_EQ(strip.seq[6], (TAnimPair{-1, -1}));
}

TEST_F(AnimStrip, ShowAndMoveRestoreWhatTheFrameCovered) {
  bm_animFrame(strip, 0, 1);
  // Never shown: a move only records the position.
  EXPECT_TRUE(bm_animMove(strip, target, background, 10, 10));
  EXPECT_EQ(strip.pos, (TRect{10, 10, 10 + kFrameW, 10 + kFrameH}));
  EXPECT_TRUE(samePixels(target, background));

  EXPECT_TRUE(bm_animShow(strip, target, background));
  expectDrawnAt(target, 10, 10, frameColour(0, 1));
  // Showing again redraws in place.
  EXPECT_TRUE(bm_animShow(strip, target, background));
  expectDrawnAt(target, 10, 10, frameColour(0, 1));

  // Overlapping moves leave no trail.
  EXPECT_TRUE(bm_animMove(strip, target, background, 13, 12));
  // The old and new places share columns 13 to 15 and rows 12 and 13. The old place has to be
  // restored before the frame is drawn at the new one, or the restore would wipe part of it.
  expectDrawnAt(target, 13, 12, frameColour(0, 1));
  // The furthest position that fits: the frame ends exactly at 80, 50, the exclusive edges of the
  // target.
  EXPECT_TRUE(bm_animMove(strip, target, background, 80 - kFrameW, 50 - kFrameH));
  expectDrawnAt(target, 80 - kFrameW, 50 - kFrameH, frameColour(0, 1));

  // A position that sticks out changes nothing.
  const std::pair<int32_t, int32_t> outside[] = {
      {-1, 0}, {0, -1}, {80 - kFrameW + 1, 0}, {0, 50 - kFrameH + 1}};
  for (const auto& [x, y] : outside) {
    EXPECT_FALSE(bm_animMove(strip, target, background, x, y)) << x << "," << y;
    // A refused move must neither erase the strip nor shift it.
    expectDrawnAt(target, 80 - kFrameW, 50 - kFrameH, frameColour(0, 1));
  }
}

TEST_F(AnimStrip, ShowRefusesAPositionOffTheTarget) {
  for (const TRect pos :
       {TRect{81, 0, 87, 4}, TRect{0, 51, 6, 55}, TRect{0, -10, 6, -6}, TRect{-3, 0, 3, 4}}) {
    // Written directly, because bm_animMove refuses positions that stick out of the target.
    strip.pos = pos;
    EXPECT_FALSE(bm_animShow(strip, target, background));
    EXPECT_EQ(strip.shown, 0);
  }
  EXPECT_TRUE(samePixels(target, background));
}

// Keeps walk parallel to frames: walk[i] is the strip's position while frames[i] was on the
// window. Tests that clear one must clear the other.
class AnimPlay : public AnimStrip {
 protected:
  void SetUp() override {
    AnimStrip::SetUp();
    // Record where the strip stood and which frame it showed, for every frame presented.
    on_sleep = [this](int) {
      // The base fixture stores a new frame before it calls this hook, so frames is one longer
      // than walk exactly when a frame was just added. A further sleep on the same frame adds
      // nothing.
      if (frames.size() > walk.size()) walk.push_back(strip.pos);
    };
  }
  void finishWalk() {
    // Collects the last frame if no sleep followed it; its position can only be added after that.
    finish();
    if (frames.size() > walk.size()) walk.push_back(strip.pos);
  }
  // Reads the strip's top-left pixel, which is never the key. The index must be valid in both
  // vectors, so tests compare sizes first.
  TColor shownColour(size_t i) const { return frames[i].picture.pixel(walk[i].left, walk[i].top); }
  std::vector<TRect> walk;
};

// The closing pair sits at index 6, so passing 6 as the last index gives a seq_last of 5.
const std::vector<TAnimPair> kSixFrames{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {-1, -1}};

// Each frame gets the quotient of steps by frames, and the first ones take the remainder: 20 steps
// over 6 frames give 3 each, plus one more for the first two.
TEST_F(AnimPlay, StepsAreSharedOutOverTheSequence) {
  struct TCase {
    int32_t steps;
    std::vector<int32_t> steps_per_frame;  // the landing frame not counted
  };
  const TCase cases[] = {
      {20, {4, 4, 3, 3, 3, 3}},
      {6, {1, 1, 1, 1, 1, 1}},
      {3, {1, 1, 1, 1, 1}},  // fewer steps than frames: as many as the last index
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.steps);
    frames.clear();
    walk.clear();
    // Brings the strip back from the previous case's end point.
    ASSERT_TRUE(bm_animMove(strip, target, background, 0, 0));
    ASSERT_TRUE(bm_animSetSeq(strip, kSixFrames, 6));
    const uint64_t start = headless->nowMs();
    EXPECT_TRUE(bm_animPlay(strip, target, background, 60, 40, c.steps));
    finishWalk();

    std::vector<TColor> expected;
    for (size_t f = 0; f < c.steps_per_frame.size(); ++f)
      expected.insert(expected.end(), static_cast<size_t>(c.steps_per_frame[f]),
                      frameColour(static_cast<int32_t>(f % 3), static_cast<int32_t>(f / 3)));
    // The landing shows the frame the walk ended on.
    expected.push_back(frameColour(2, 1));
    ASSERT_EQ(frames.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shownColour(i), expected[i]) << i;
    // Every frame lasts 20 ms, the landing included: 20 steps make 21 frames and 420 ms.
    EXPECT_EQ(headless->nowMs() - start, 20u * expected.size());
    expectDrawnAt(target, 60, 40, frameColour(2, 1));
  }
}

TEST_F(AnimPlay, TheWalkLandsExactlyOnItsClampedEndPoint) {
  struct TCase {
    int32_t from_x, from_y, to_x, to_y, steps;
    std::vector<std::pair<int32_t, int32_t>> stops;  // every frame's position, landing last
  };
  const TCase cases[] = {
      // 13 / 4 and 7 / 4 truncate; the landing makes up the rest.
      {0, 0, 13, 7, 4, {{0, 0}, {3, 1}, {6, 2}, {9, 3}, {13, 7}}},
      // A point off the target is clamped to its corner first; -7 / 2 truncates to -3.
      {7, 5, -50, -9, 2, {{7, 5}, {4, 3}, {0, 0}}},
  };
  // With a single frame in the sequence, only the position changes from stop to stop.
  const std::vector<TAnimPair> one{{1, 1}, {-1, -1}};
  for (const TCase& c : cases) {
    frames.clear();
    walk.clear();
    ASSERT_TRUE(bm_animMove(strip, target, background, c.from_x, c.from_y));
    ASSERT_TRUE(bm_animSetSeq(strip, one, 1));
    EXPECT_TRUE(bm_animPlay(strip, target, background, c.to_x, c.to_y, c.steps));
    finishWalk();
    ASSERT_EQ(walk.size(), c.stops.size());
    for (size_t i = 0; i < walk.size(); ++i) {
      EXPECT_EQ(walk[i].left, c.stops[i].first) << i;
      EXPECT_EQ(walk[i].top, c.stops[i].second) << i;
    }
    expectDrawnAt(target, c.stops.back().first, c.stops.back().second, frameColour(1, 1));
  }
}

// Steps are raised to at least the last sequence index, which is 0 here, so a count of 0 stays 0
// and the landing is the one frame presented.
TEST_F(AnimPlay, ANoStepWalkOfOneFrameLandsAtOnce) {
  ASSERT_TRUE(bm_animSetSeq(strip, std::vector<TAnimPair>{{2, 0}, {-1, -1}}, 1));
  EXPECT_TRUE(bm_animPlay(strip, target, background, 30, 20, 0));
  EXPECT_EQ(headless->presentCount(), 1u);
  expectDrawnAt(target, 30, 20, frameColour(2, 0));
}

TEST_F(AnimPlay, AWalkWhoseByteBoundaryWrapsToZeroStillRunsToItsEnd) {
  // 512 steps over two frames: a first boundary of 256 is 0 in a byte.
  ASSERT_TRUE(bm_animSetSeq(strip, std::vector<TAnimPair>{{0, 0}, {1, 0}, {-1, -1}}, 2));
  EXPECT_TRUE(bm_animPlay(strip, target, background, 20, 10, 512));
  // 512 steps and the landing.
  EXPECT_EQ(headless->presentCount(), 513u);
  EXPECT_EQ(strip.pos, (TRect{20, 10, 20 + kFrameW, 10 + kFrameH}));
}

TEST_F(AnimPlay, RefusesWithoutASequenceAndStopsWithTheProgram) {
  // A freshly loaded strip has no sequence, so the walk is refused with a message before anything
  // is presented.
  EXPECT_FALSE(bm_animPlay(strip, target, background, 30, 20, 10));
  ASSERT_EQ(headless->messages().size(), 1u);
  EXPECT_EQ(headless->messages()[0].text_utf8, "アニメがセットされていません。");
  EXPECT_EQ(headless->presentCount(), 0u);

  ASSERT_TRUE(bm_animSetSeq(strip, kSixFrames, 6));
  on_sleep = [](int n) {
    // Each 20 ms frame is slept in two parts, so the fifth sleep falls in the third frame.
    if (n == 5) running = false;
  };
  EXPECT_FALSE(bm_animPlay(strip, target, background, 60, 40, 20));
  EXPECT_EQ(headless->presentCount(), 3u);
}

}  // namespace
