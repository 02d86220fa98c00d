/*
 * Checks the headless platform that stands in for a real window and clock, through its own
 * interface. Sleeping moves a virtual clock, pushed events wait in a queue until polled, and
 * presented frames and message boxes are recorded for a test to read back. The sleep hook links
 * these parts, since it can push events while the code under test sleeps.
 */
#include "platform/backends/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TPlatformEvent mouseUp(int32_t x, int32_t y, TMouseButton b) {
  TPlatformEvent ev;
  ev.kind = TPlatformEvent::Kind::MouseUp;
  ev.button = b;
  ev.x = x;
  ev.y = y;
  return ev;
}

TPlatformEvent moveTo(int32_t x, int32_t y) {
  TPlatformEvent ev;
  ev.kind = TPlatformEvent::Kind::MouseMove;
  ev.x = x;
  ev.y = y;
  return ev;
}

}  // namespace

TEST(HeadlessPlatform, SleepsAdvanceTheVirtualClockAfterTheHookRuns) {
  THeadlessPlatform p;
  std::vector<uint64_t> seen_at;
  p.setSleepHook([&](uint32_t ms) {
    seen_at.push_back(p.nowMs());
    if (ms == 10) p.pushEvent(moveTo(1, 2));
  });
  p.sleepMs(10);
  p.sleepMs(0);
  p.sleepMs(1500);
  EXPECT_EQ(p.nowMs(), 1510u);
  // The hook sees the time before each sleep is added: 0 for the first, then 10 for the sleep of
  // zero, which still calls it, and 10 again for the last.
  EXPECT_EQ(seen_at, (std::vector<uint64_t>{0, 10, 10}));
  EXPECT_EQ(p.pendingEvents(), 1u);
}

TEST(HeadlessPlatform, EventsComeOutInOrderAndMoveThePointer) {
  THeadlessPlatform p;
  int32_t x = 0, y = 0;
  EXPECT_FALSE(p.pointerInClient(x, y));  // no pointer until one is known

  p.pushEvent(moveTo(30, 40));
  p.pushEvent(mouseUp(700, 500, TMouseButton::Right));
  TPlatformEvent close;
  close.kind = TPlatformEvent::Kind::Close;
  p.pushEvent(close);

  TPlatformEvent ev;
  ASSERT_TRUE(p.pollEvent(ev));
  EXPECT_EQ(ev.kind, TPlatformEvent::Kind::MouseMove);
  // The mouse-up at 700,500 is already queued, yet the pointer is at 30,40: it moves when an event
  // is polled, not when it is pushed.
  ASSERT_TRUE(p.pointerInClient(x, y));
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);

  ASSERT_TRUE(p.pollEvent(ev));
  EXPECT_EQ(ev.kind, TPlatformEvent::Kind::MouseUp);
  EXPECT_EQ(ev.button, TMouseButton::Right);
  ASSERT_TRUE(p.pointerInClient(x, y));
  EXPECT_EQ(x, 700);
  EXPECT_EQ(y, 500);

  ASSERT_TRUE(p.pollEvent(ev));
  EXPECT_EQ(ev.kind, TPlatformEvent::Kind::Close);
  EXPECT_FALSE(p.pollEvent(ev));
}

TEST(HeadlessPlatform, KeepsNoFrameWhenToldNobodyReadsOne) {
  THeadlessPlatform p;
  ASSERT_TRUE(p.createWindow("caption", 0, 0, 4, 2));
  std::vector<uint8_t> frame(4 * 2 * 3, 7);
  p.present(frame.data(), 4, 2);
  p.setKeepFrames(false);
  frame.assign(frame.size(), 9);
  p.present(frame.data(), 4, 2);
  // A present still counts while frames are not kept; only the pixels are passed over.
  EXPECT_EQ(p.presentCount(), 2u);
  int32_t w = 0, h = 0;
  EXPECT_EQ(p.presentedFrame(w, h), nullptr);
  EXPECT_EQ(p.lastFrame()[0], 7);  // the copy kept before stays as it was
  p.setKeepFrames(true);
  p.present(frame.data(), 4, 2);
  ASSERT_NE(p.presentedFrame(w, h), nullptr);
  EXPECT_EQ(p.lastFrame()[0], 9);
}

TEST(HeadlessPlatform, KeepsWindowFrameAndMessageBoxes) {
  THeadlessPlatform p;
  ASSERT_TRUE(p.createWindow("caption", 100, 100, 4, 2));
  EXPECT_TRUE(p.windowOpen());
  EXPECT_EQ(p.lastFrame().size(), 4u * 2 * 3);  // black until the first present

  std::vector<uint8_t> frame(4 * 2 * 3);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i);
  p.present(frame.data(), 4, 2);
  frameRowsWillChange(frame.data(), 0, 1);  // a writer tells the watch first
  frame[0] = 99;
  // A present without pixels leaves the last frame as it was and is not counted. Byte 0 still
  // reads 0 rather than 99, which shows that the kept frame does not follow later writes to the
  // caller's buffer.
  p.present(nullptr, 4, 2);
  EXPECT_EQ(p.lastFrame()[0], 0);
  EXPECT_EQ(p.lastFrame()[23], 23);
  EXPECT_EQ(p.presentCount(), 1u);

  p.messageBox("one\rtwo", "title");
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(p.messages()[0].text_utf8, "one\rtwo");
  EXPECT_EQ(p.messages()[0].caption_utf8, "title");

  p.destroyWindow();
  EXPECT_FALSE(p.windowOpen());
}
