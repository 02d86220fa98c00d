// The headless window keeps the presented frame without copying it: whatever a picture does to
// its pixels after a present, the frame the window kept must be the one that was presented.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gfx/picture.h"
#include "platform/backends/headless/headless_platform.h"

namespace {

// Red and green shift with the seed, blue does not, and all wrap at 256. Pixel (3, 4) is 25, 20, 7
// with seed 0 and 65, 60, 7 with seed 40, so pictures of different seeds can be told apart.
TPicture pattern(int32_t w, int32_t h, uint8_t seed) {
  TPicture p(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      p.setPixel(x, y,
                 {static_cast<uint8_t>(x * 7 + y + seed), static_cast<uint8_t>(y * 5 + seed),
                  static_cast<uint8_t>(x ^ y)});
  return p;
}

struct TWriter {
  const char* name;
  // Takes the owning pointer rather than the picture, so that a writer can also destroy the
  // picture.
  std::function<void(std::unique_ptr<TPicture>&)> write;
};

TEST(PresentedFrame, EveryWriteAfterAPresentLeavesThePresentedFrameKept) {
  const TPicture other = pattern(12, 9, 40);
  const std::vector<TWriter> writers = {
      {"setPixel", [](auto& p) { p->setPixel(3, 4, {1, 2, 3}); }},
      {"fill", [](auto& p) { p->fill({2, 2, 9, 7}, {9, 9, 9}); }},
      {"invert", [](auto& p) { p->invert({0, 0, 12, 9}); }},
      {"copyRect", [&](auto& p) { p->copyRect({1, 1, 6, 6}, other, {0, 0, 5, 5}); }},
      {"scaled copyRect", [&](auto& p) { p->copyRect({0, 0, 12, 9}, other, {0, 0, 6, 4}); }},
      {"copy of itself", [](auto& p) { p->copyRect({0, 1, 12, 9}, *p, {0, 0, 12, 8}); }},
      {"row", [](auto& p) { p->row(8)[0] = 0; }},
      {"runs of one row, apart, then between and whole", [](auto& p) {
         // Rects leave out their right and bottom edges: columns 1 and 2 of row 3, then 8 to 10,
         // then 4 and 5, then all of rows 3 to 8. The later writes cross pixels that are already
         // changed, and the frame must still show their presented colours.
         p->fill({1, 3, 3, 4}, {1, 1, 1});
         p->fill({8, 3, 11, 4}, {2, 2, 2});
         p->fill({4, 3, 6, 4}, {3, 3, 3});
         p->fill({0, 3, 12, 9}, {4, 4, 4});
         p->row(3)[0] = 0;
       }},
      // A write over every pixel hands the presented pixels to the window instead of a copy.
      {"whole copyRect", [&](auto& p) {
         p->copyRect({0, 0, 12, 9}, other, {0, 0, 12, 9});
         EXPECT_EQ(p->bytes(), other.bytes());
       }},
      {"whole fill", [](auto& p) {
         // The rect sticks out on every side; cut to the picture it covers all 108 pixels, so this
         // is a whole write too.
         p->fill({-3, -3, 20, 20}, {7, 7, 7});
         EXPECT_EQ(p->bytes(), std::vector<uint8_t>(12 * 9 * 3, 7));
       }},
      {"runs, then a whole copyRect", [&](auto& p) {
         p->fill({1, 3, 3, 4}, {1, 1, 1});
         p->fill({0, 5, 12, 7}, {2, 2, 2});
         p->copyRect({0, 0, 12, 9}, other, {0, 0, 12, 9});
         EXPECT_EQ(p->bytes(), other.bytes());
         p->fill({0, 0, 12, 9}, {3, 3, 3});
       }},
      {"copy assignment", [&](auto& p) { *p = other; }},
      {"move assignment", [&](auto& p) { *p = pattern(12, 9, 90); }},
      {"resize", [](auto& p) { p->setSize(30, 30); }},
      {"destruction", [](auto& p) { p.reset(); }},
      {"moved, then written", [](auto& p) {
         // The presented pixels go along to another object, which is written and then destroyed
         // when the lambda ends.
         TPicture moved = std::move(*p);
         moved.fill({0, 0, 12, 9}, {5, 5, 5});
       }},
  };
  for (const TWriter& w : writers) {
    THeadlessPlatform window;
    ASSERT_TRUE(window.createWindow("test", 0, 0, 12, 9));
    auto picture = std::make_unique<TPicture>(pattern(12, 9, 0));
    // A copy made before the write, because the picture may be changed or gone when the frames are
    // compared.
    const std::vector<uint8_t> presented = picture->bytes();
    window.present(presented.data(), 12, 9);  // a raw buffer, nobody writes it
    window.present(picture->bytes().data(), 12, 9);
    w.write(picture);
    EXPECT_EQ(window.lastFrame(), presented) << w.name;
    int32_t fw = 0, fh = 0;
    const uint8_t* frame = window.presentedFrame(fw, fh);
    // An assert, since the vector below would otherwise be built from a null pointer.
    ASSERT_NE(frame, nullptr) << w.name;
    EXPECT_EQ(std::vector<uint8_t>(frame, frame + presented.size()), presented) << w.name;
  }
}

TEST(PresentedFrame, APresentAfterWritesShowsThemAndReadingEndsTheWatch) {
  THeadlessPlatform window;
  ASSERT_TRUE(window.createWindow("test", 0, 0, 12, 9));
  TPicture picture = pattern(12, 9, 0);
  window.present(picture.bytes().data(), 12, 9);
  // This write falls between the two presents, so rows 0 to 2 of the second frame must show it.
  picture.fill({0, 0, 12, 3}, {1, 1, 1});
  window.present(picture.bytes().data(), 12, 9);
  const std::vector<uint8_t> second = picture.bytes();
  EXPECT_EQ(window.lastFrame(), second);
  picture.fill({0, 0, 12, 9}, {2, 2, 2});  // read once, the frame is the window's own
  EXPECT_EQ(window.lastFrame(), second);
  EXPECT_EQ(window.presentCount(), 2u);
}

TEST(PresentedFrame, TwoWindowsEachKeepTheirOwnFrame) {
  THeadlessPlatform first, second;
  ASSERT_TRUE(first.createWindow("first", 0, 0, 12, 9));
  ASSERT_TRUE(second.createWindow("second", 0, 0, 12, 9));
  TPicture a = pattern(12, 9, 1), b = pattern(12, 9, 2);
  // Seeds 1 and 2 differ in red and green at every pixel, so a window that kept the other's frame
  // would fail.
  const std::vector<uint8_t> shown_a = a.bytes(), shown_b = b.bytes();
  first.present(a.bytes().data(), 12, 9);
  second.present(b.bytes().data(), 12, 9);  // takes the watch from the first window
  // The first window no longer watches this picture, so it must already hold the frame by itself.
  a.fill({0, 0, 12, 9}, {0, 0, 0});
  b.fill({0, 0, 12, 9}, {0, 0, 0});
  EXPECT_EQ(first.lastFrame(), shown_a);
  EXPECT_EQ(second.lastFrame(), shown_b);
}

}  // namespace
