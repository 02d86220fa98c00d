// The enlarged window on a private X server, looked at from outside: its size, its sharp
// pixels, the pointer in game pixels, and Alt+Enter to a letterboxed full screen and back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_platform.h"
#include "x11_probe.h"
#include "xvfb_server.h"

namespace {

using Kind = TPlatformEvent::Kind;

constexpr int32_t kW = 792, kH = 616;

std::vector<uint8_t> testFrame() {
  std::vector<uint8_t> f(static_cast<size_t>(kW) * kH * 3);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      uint8_t* p = &f[(static_cast<size_t>(y) * kW + x) * 3];
      p[0] = static_cast<uint8_t>(x * 3 + y);  // neighbours differ, so a blur would show
      p[1] = static_cast<uint8_t>(y * 5 + (x & 1) * 128);
      p[2] = static_cast<uint8_t>((x ^ y) * 7);
    }
  return f;
}

// The frame enlarged `scale` times by repeating pixels, placed at (ox, oy) on black.
std::vector<uint8_t> expectedWindow(const std::vector<uint8_t>& frame, int32_t scale, int32_t out_w,
                                    int32_t out_h, int32_t ox, int32_t oy) {
  std::vector<uint8_t> out(static_cast<size_t>(out_w) * out_h * 3, 0);
  for (int32_t y = 0; y < kH * scale; ++y)
    for (int32_t x = 0; x < kW * scale; ++x)
      for (int c = 0; c < 3; ++c)
        out[(static_cast<size_t>(y + oy) * out_w + x + ox) * 3 + c] =
            frame[(static_cast<size_t>(y / scale) * kW + x / scale) * 3 + c];
  return out;
}

class SdlScaledWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!server_.start(why, "2560x1440x24")) GTEST_SKIP() << why;
    setenv("DISPLAY", server_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("VELMOR_SCALE", "2", 1);
    platform_ = std::make_unique<TSdlPlatform>();
    ASSERT_TRUE(platform_->createWindow("scaled", 100, 100, kW, kH));
    probe_ = std::make_unique<TX11Probe>(server_.display());
    ASSERT_TRUE(probe_->connected());
    ASSERT_TRUE(probe_->findByClass("TForm1", window_));
  }
  void TearDown() override {
    probe_.reset();
    platform_.reset();
    unsetenv("VELMOR_SCALE");
    unsetenv("SDL_VIDEODRIVER");
  }

  // Handles the window's events until its size is w x h, as the X server reports it.
  bool waitForSize(int32_t w, int32_t h) {
    for (int pass = 0; pass < 400; ++pass) {
      TPlatformEvent ev;
      while (platform_->pollEvent(ev)) {
      }
      TX11WindowFacts facts;
      if (probe_->facts(window_.id, facts) && facts.width == w && facts.height == h) return true;
      platform_->sleepMs(5);
    }
    return false;
  }

  TXvfbServer server_;
  std::unique_ptr<TSdlPlatform> platform_;
  std::unique_ptr<TX11Probe> probe_;
  TX11WindowFacts window_;
};

TEST_F(SdlScaledWindow, IsTwiceTheSizeWithEveryGamePixelAsASharpSquare) {
  EXPECT_EQ(window_.width, 2 * kW);
  EXPECT_EQ(window_.height, 2 * kH);
  const std::vector<uint8_t> frame = testFrame();
  platform_->present(frame.data(), kW, kH);
  probe_->sync();
  EXPECT_EQ(probe_->capture(window_.id), expectedWindow(frame, 2, 2 * kW, 2 * kH, 0, 0));
  // The game still sees its own picture.
  int32_t w = 0, h = 0;
  const uint8_t* shown = platform_->presentedFrame(w, h);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  EXPECT_EQ(std::vector<uint8_t>(shown, shown + frame.size()), frame);
}

TEST_F(SdlScaledWindow, PointerAndClicksArriveInGamePixels) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const std::string id = std::to_string(window_.id);
  // Both window pixels of game column 150 and the last of row 100.
  const std::string cmd = "DISPLAY=" + server_.display() + " xdotool mousemove --window " + id +
                          " 300 201 click 1 mousemove --window " + id +
                          " 301 200 click 3 mousemove --window " + id + " 1583 1231 click 1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::vector<TPlatformEvent> ups;
  for (int pass = 0; pass < 1000 && ups.size() < 3; ++pass) {
    TPlatformEvent ev;
    while (platform_->pollEvent(ev))
      if (ev.kind == Kind::MouseUp) ups.push_back(ev);
    platform_->sleepMs(5);
  }
  ASSERT_EQ(ups.size(), 3u);
  EXPECT_EQ(ups[0].x, 150);
  EXPECT_EQ(ups[0].y, 100);
  EXPECT_EQ(ups[1].x, 150);
  EXPECT_EQ(ups[1].y, 100);
  EXPECT_EQ(ups[1].button, TMouseButton::Right);
  EXPECT_EQ(ups[2].x, kW - 1);
  EXPECT_EQ(ups[2].y, kH - 1);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(platform_->pointerInClient(x, y));
  EXPECT_EQ(x, kW - 1);
  EXPECT_EQ(y, kH - 1);
}

// Without a window manager here nobody carries out the full screen state, so the switch is
// seen in the window's flags, and the letterbox when the window is made screen-sized.
TEST_F(SdlScaledWindow, AltEnterSwitchesToTheFullScreenAndBack) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const std::string key = "DISPLAY=" + server_.display() + " xdotool windowfocus --sync " +
                          std::to_string(window_.id) + " key alt+Return";
  auto waitForFullscreen = [&](bool want) {
    for (int pass = 0; pass < 400 && platform_->fullscreen() != want; ++pass) {
      TPlatformEvent ev;
      while (platform_->pollEvent(ev)) {
      }
      platform_->sleepMs(5);
    }
    return platform_->fullscreen() == want;
  };
  EXPECT_FALSE(platform_->fullscreen());
  ASSERT_EQ(std::system(key.c_str()), 0);
  EXPECT_TRUE(waitForFullscreen(true));
  ASSERT_EQ(std::system(key.c_str()), 0);
  EXPECT_TRUE(waitForFullscreen(false));
}

TEST_F(SdlScaledWindow, AScreenSizedWindowShowsTheLargestWholeMultipleCentredOnBlack) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const std::vector<uint8_t> frame = testFrame();
  platform_->present(frame.data(), kW, kH);
  const std::string resize = "DISPLAY=" + server_.display() + " xdotool windowmove " +
                             std::to_string(window_.id) + " 0 0 windowsize " +
                             std::to_string(window_.id) + " 2560 1440";
  ASSERT_EQ(std::system(resize.c_str()), 0);
  ASSERT_TRUE(waitForSize(2560, 1440));
  const int32_t ox = (2560 - 2 * kW) / 2, oy = (1440 - 2 * kH) / 2;
  std::vector<uint8_t> got;
  for (int pass = 0; pass < 200; ++pass) {  // the repaint follows SDL's resize event
    TPlatformEvent ev;
    while (platform_->pollEvent(ev)) {
    }
    probe_->sync();
    got = probe_->capture(window_.id);
    if (got == expectedWindow(frame, 2, 2560, 1440, ox, oy)) break;
    platform_->sleepMs(10);
  }
  EXPECT_TRUE(got == expectedWindow(frame, 2, 2560, 1440, ox, oy));

  // A click in the bar lies outside the picture; one on the picture is in game pixels.
  const std::string id = std::to_string(window_.id);
  const std::string cmd = "DISPLAY=" + server_.display() + " xdotool mousemove --window " + id +
                          " 10 10 click 1 mousemove --window " + id + " " +
                          std::to_string(ox + 301) + " " + std::to_string(oy + 201) + " click 1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::vector<TPlatformEvent> ups;
  for (int pass = 0; pass < 1000 && ups.size() < 2; ++pass) {
    TPlatformEvent ev;
    while (platform_->pollEvent(ev))
      if (ev.kind == Kind::MouseUp) ups.push_back(ev);
    platform_->sleepMs(5);
  }
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_LT(ups[0].x, 0);
  EXPECT_LT(ups[0].y, 0);
  EXPECT_EQ(ups[1].x, 150);
  EXPECT_EQ(ups[1].y, 100);
}

}  // namespace
