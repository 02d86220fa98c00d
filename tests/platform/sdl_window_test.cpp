// The real window on a private X server, looked at from outside by another X client.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_platform.h"
#include "platform/instance_lock.h"
#include "x11_probe.h"
#include "xvfb_server.h"

namespace {

using Kind = TPlatformEvent::Kind;

const char* const kCaption = "ヴェルモア v1.1";

// Plays the player in front of a message box: waits for the box titled `caption`, optionally
// clicks on the game window first, then presses Return. It runs in a child process: SDL forks
// to show a box, and a thread of ours inside Xlib at that moment would deadlock that fork.
// A box that never shows would leave the test blocked, so then the X server is ended.
class TBoxDismisser {
 public:
  TBoxDismisser(const std::string& display, const std::string& caption, bool click_game_window,
                pid_t server_pid) {
    pid_ = fork();
    if (pid_ == 0) _exit(run(display, caption, click_game_window, server_pid));
  }
  ~TBoxDismisser() { join(); }
  void join() {
    if (pid_ <= 0) return;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    found_ = code == 0 || code == 1;
    clicked_ = code == 0;
  }
  bool found() const { return found_; }
  bool clicked() const { return clicked_; }

 private:
  // 0: found and clicked, 1: found, 2: never found.
  static int run(const std::string& display, const std::string& caption, bool click,
                 pid_t server_pid) {
    TX11Probe probe(display);
    unsigned long box = 0;
    for (int pass = 0; pass < 2000 && box == 0 && probe.connected(); ++pass) {
      box = probe.findByName(caption);
      if (box == 0) usleep(5000);
    }
    if (box == 0) {
      kill(server_pid, SIGTERM);
      return 2;
    }
    bool clicked = false;
    if (click) {
      // Client 20,20 of the game window, well clear of the box in the middle of it.
      const std::string cmd = "DISPLAY=" + display + " xdotool mousemove 120 120 click 1";
      clicked = std::system(cmd.c_str()) == 0;
      probe.sync();
    }
    probe.pressReturn(box);
    return clicked ? 0 : 1;
  }

  pid_t pid_ = -1;
  bool found_ = false;
  bool clicked_ = false;
};

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << why;
    setenv("DISPLAY", server_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform_ = std::make_unique<TSdlPlatform>();
    ASSERT_TRUE(platform_->createWindow(kCaption, 100, 100, 792, 616));
    probe_ = std::make_unique<TX11Probe>(server_.display());
    ASSERT_TRUE(probe_->connected());
    ASSERT_TRUE(probe_->findByClass("TForm1", window_));
  }
  void TearDown() override {
    probe_.reset();
    platform_.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  // Polls the window until `done` says so or a generous deadline passes. The X server works
  // at its own pace, so this is a guard against a hang, not a measure of speed.
  template <typename F>
  std::vector<TPlatformEvent> pollUntil(F done) {
    std::vector<TPlatformEvent> got;
    for (int pass = 0; pass < 1000 && !done(got); ++pass) {
      TPlatformEvent ev;
      while (platform_->pollEvent(ev)) got.push_back(ev);
      if (!done(got)) platform_->sleepMs(5);
    }
    return got;
  }
  static bool has(const std::vector<TPlatformEvent>& evs, Kind kind) {
    for (const TPlatformEvent& ev : evs) {
      if (ev.kind == kind) return true;
    }
    return false;
  }

  TXvfbServer server_;
  std::unique_ptr<TSdlPlatform> platform_;
  std::unique_ptr<TX11Probe> probe_;
  TX11WindowFacts window_;
};

TEST_F(SdlWindow, HasItsCaptionClassPlaceAndFixedClientArea) {
  EXPECT_EQ(window_.name_utf8, kCaption);
  EXPECT_EQ(window_.wm_class, "TForm1");
  EXPECT_EQ(window_.width, 792);
  EXPECT_EQ(window_.height, 616);
  // No window manager runs here, so there is no frame and the client area sits at 100,100.
  EXPECT_EQ(window_.x, 100);
  EXPECT_EQ(window_.y, 100);
  // Minimum and maximum size both 792 x 616: the window manager offers no resize.
  EXPECT_EQ(window_.min_w, 792);
  EXPECT_EQ(window_.min_h, 616);
  EXPECT_EQ(window_.max_w, 792);
  EXPECT_EQ(window_.max_h, 616);
  ASSERT_TRUE(window_.has_motif_hints);
  constexpr unsigned long kResize = 2, kMaximize = 16;
  EXPECT_EQ(window_.motif_functions & (kResize | kMaximize), 0u);
}

TEST_F(SdlWindow, PresentedFrameReachesTheScreen) {
  std::vector<uint8_t> frame(792 * 616 * 3);
  for (size_t i = 0; i < frame.size(); i += 3) {
    frame[i] = 10;
    frame[i + 1] = 200;
    frame[i + 2] = 30;
  }
  const size_t corner = (615 * 792 + 791) * 3;
  frame[corner] = 250;
  frame[corner + 1] = 1;
  frame[corner + 2] = 128;
  platform_->present(frame.data(), 792, 616);
  EXPECT_EQ(probe_->pixel(window_.id, 0, 0), 0x0AC81E);
  EXPECT_EQ(probe_->pixel(window_.id, 791, 615), 0xFA0180);
}

TEST_F(SdlWindow, PointerAndClicksArriveInClientCoordinates) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const std::string id = std::to_string(window_.id);
  const std::string cmd = "DISPLAY=" + server_.display() + " xdotool mousemove --window " + id +
                          " 30 40 click 3 mousemove --window " + id + " 700 500 click 2";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  const auto got = pollUntil([](const std::vector<TPlatformEvent>& evs) {
    int ups = 0;
    for (const TPlatformEvent& ev : evs) ups += ev.kind == Kind::MouseUp;
    return ups >= 2;
  });
  std::vector<TPlatformEvent> ups;
  bool moved_to_first = false;
  for (const TPlatformEvent& ev : got) {
    if (ev.kind == Kind::MouseUp) ups.push_back(ev);
    moved_to_first = moved_to_first || (ev.kind == Kind::MouseMove && ev.x == 30 && ev.y == 40);
  }
  EXPECT_TRUE(moved_to_first);
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(ups[0].button, TMouseButton::Right);
  EXPECT_EQ(ups[0].x, 30);
  EXPECT_EQ(ups[0].y, 40);
  EXPECT_EQ(ups[1].button, TMouseButton::Middle);
  EXPECT_EQ(ups[1].x, 700);
  EXPECT_EQ(ups[1].y, 500);

  int32_t x = 0, y = 0;
  ASSERT_TRUE(platform_->pointerInClient(x, y));
  EXPECT_EQ(x, 700);
  EXPECT_EQ(y, 500);
}

TEST_F(SdlWindow, MessageBoxIsModalAndReturnsOnceDismissed) {
  TBoxDismisser player(server_.display(), "box caption", onPath("xdotool"), server_.pid());
  platform_->messageBox("one\rtwo", "box caption");
  player.join();
  EXPECT_TRUE(player.found());

  // A click on the game window while the box was up goes nowhere.
  if (player.clicked()) {
    std::vector<TPlatformEvent> after;
    for (int pass = 0; pass < 20; ++pass) {
      TPlatformEvent ev;
      while (platform_->pollEvent(ev)) after.push_back(ev);
      platform_->sleepMs(5);
    }
    EXPECT_FALSE(has(after, Kind::MouseUp));
  }
}

TEST(SdlMessageBox, ShowsWithoutAWindow) {
  TXvfbServer server;
  std::string why;
  if (!server.start(why)) GTEST_SKIP() << why;
  setenv("DISPLAY", server.display().c_str(), 1);
  TSdlPlatform platform;  // a second copy shows its box before any window exists
  TBoxDismisser player(server.display(), "二重起動のテスト", false, server.pid());
  platform.messageBox("すでに起動されています。", "二重起動のテスト");
  player.join();
  EXPECT_TRUE(player.found());
}

TEST_F(SdlWindow, CloseBoxAndRaiseRequestsBecomeEvents) {
  char tmpl[] = "/tmp/velmor-window-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string folder = tmpl;
  {
    TInstanceLockAttempt held = TInstanceLock::acquireIn(folder, "velmorexe");
    ASSERT_NE(held.lock, nullptr) << held.error;
    ASSERT_TRUE(TInstanceLock::requestRaiseIn(folder, "velmorexe"));
    EXPECT_TRUE(has(pollUntil([](const auto& evs) { return has(evs, Kind::Raise); }), Kind::Raise));
    platform_->raiseWindow();
  }
  std::filesystem::remove_all(folder);

  ASSERT_TRUE(probe_->sendDeleteWindow(window_.id));
  const auto got = pollUntil([](const auto& evs) { return has(evs, Kind::Close); });
  EXPECT_TRUE(has(got, Kind::Close));
}

}  // namespace
