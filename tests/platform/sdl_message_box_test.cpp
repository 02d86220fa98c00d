// The message box on a private X server, seen and used from outside as a player would. The
// box blocks whoever shows it, so the game runs in a child process and this one plays.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_message_box_layout.h"
#include "platform/backends/sdl/sdl_platform.h"
#include "x11_probe.h"
#include "xvfb_server.h"

namespace {

using Kind = TPlatformEvent::Kind;

// The screen the private server has (xvfb_server.cpp), with no window manager on it.
constexpr int32_t kScreenW = 1280, kScreenH = 1024;

// Runs `body` in a child process; its result is the child's exit code.
class TGameProcess {
 public:
  explicit TGameProcess(const std::function<int()>& body) {
    pid_ = fork();
    if (pid_ == 0) _exit(body());
  }
  ~TGameProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  TGameProcess(const TGameProcess&) = delete;
  TGameProcess& operator=(const TGameProcess&) = delete;

  // The exit code, once the child ends within a generous deadline; -1 when it does not.
  int exitCode() {
    for (int pass = 0; pass < 2000 && pid_ > 0; ++pass) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(5000);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
};

class SdlOwnMessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << why;
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    setenv("DISPLAY", server_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    probe_ = std::make_unique<TX11Probe>(server_.display());
    ASSERT_TRUE(probe_->connected());
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // The box titled `caption`, once it shows `picture`; 0 when it never does.
  unsigned long waitForBox(const std::string& caption, const std::vector<uint8_t>& picture) {
    unsigned long box = 0;
    for (int pass = 0; pass < 2000 && box == 0; ++pass) {
      box = probe_->findByName(caption);
      if (box == 0) usleep(5000);
    }
    return box != 0 && waitForPicture(box, picture) ? box : 0;
  }
  // The X server and the game work at their own pace: a guard against a hang, not a timing.
  bool waitForPicture(unsigned long window, const std::vector<uint8_t>& picture) {
    for (int pass = 0; pass < 1000; ++pass) {
      if (probe_->capture(window) == picture) return true;
      usleep(5000);
    }
    return false;
  }
  void xdotool(const std::string& args) {
    const std::string cmd = "DISPLAY=" + server_.display() + " xdotool " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  TXvfbServer server_;
  std::unique_ptr<TX11Probe> probe_;
};

TEST_F(SdlOwnMessageBox, ShowsJapaneseInTheGamesFontAndClosesOnOk) {
  const std::string text = "すでに起動されています。\r二行目もあります。";
  const std::string caption = "二重起動のテスト";
  // A second copy shows its box before it has a window.
  TGameProcess game([&] {
    TSdlPlatform platform;
    platform.messageBox(text, caption);
    return 0;
  });
  const TMessageBoxLayout layout = layoutMessageBox(text, caption, 0);
  const std::vector<uint8_t> picture = paintMessageBox(layout, false);
  const unsigned long box = waitForBox(caption, picture);
  ASSERT_NE(box, 0u) << "no box showing the expected picture";

  TX11WindowFacts facts;
  ASSERT_TRUE(probe_->facts(box, facts));
  EXPECT_EQ(facts.name_utf8, caption);
  EXPECT_NE(facts.wm_class, "TForm1");  // tools looking for the main window skip the box
  EXPECT_EQ(facts.width, layout.width);
  EXPECT_EQ(facts.height, layout.height);
  EXPECT_EQ(facts.x, (kScreenW - layout.width) / 2);
  EXPECT_EQ(facts.y, (kScreenH - layout.height) / 2);

  // Both lines are there in dark ink, read back from the screen.
  const std::vector<uint8_t> shown = probe_->capture(box);
  std::vector<int> ink(layout.lines.size(), 0);
  for (int32_t y = layout.text.y; y < layout.text.y + layout.text.h; ++y) {
    for (int32_t x = layout.text.x; x < layout.text.x + layout.text.w; ++x) {
      const uint8_t* p = &shown[(static_cast<size_t>(y) * layout.width + x) * 3];
      if (p[0] < 64 && p[1] < 64 && p[2] < 64) {
        ++ink[static_cast<size_t>((y - layout.text.y) / layout.line_height)];
      }
    }
  }
  ASSERT_EQ(ink.size(), 2u);
  EXPECT_GT(ink[0], 100);
  EXPECT_GT(ink[1], 100);

  // Spoiled by another client, it draws itself again.
  ASSERT_TRUE(probe_->spoilAndExpose(box));
  EXPECT_TRUE(waitForPicture(box, picture));

  xdotool("mousemove " + std::to_string(facts.x + layout.button.x + layout.button.w / 2) + " " +
          std::to_string(facts.y + layout.button.y + layout.button.h / 2) + " click 1");
  EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(SdlOwnMessageBox, EnterSpaceEscapeAndTheCloseBoxDismissIt) {
  const std::string ways[] = {"key Return", "key KP_Enter", "key space", "key Escape", "close"};
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    const std::string caption = "箱 " + way;
    TGameProcess game([&] {
      TSdlPlatform platform;
      platform.messageBox("ファイルのロードに失敗しました。", caption);
      return 0;
    });
    const unsigned long box = waitForBox(
        caption,
        paintMessageBox(layoutMessageBox("ファイルのロードに失敗しました。", caption, 0), false));
    ASSERT_NE(box, 0u);
    if (way == "close") {
      ASSERT_TRUE(probe_->sendDeleteWindow(box));
    } else {
      // Keys go to the window with the keyboard focus, not the one under the pointer: the
      // box takes the focus when it shows.
      xdotool("mousemove 0 0 " + way);
    }
    EXPECT_EQ(game.exitCode(), 0);
  }
}

TEST_F(SdlOwnMessageBox, OverTheGameWindowItDropsClicksAndKeepsTheCloseForAfter) {
  // The game's side: exit 0 when, after the box, the close request arrives with no click
  // before it.
  enum : int { kOk = 0, kNoWindow = 10, kNoClose = 11, kClickGotThrough = 12 };
  const std::string text = "ファイルが存在しません。\r\ndata\\tobira.dat";
  const std::string caption = "ヴェルモア";
  TGameProcess game([&] {
    TSdlPlatform platform;
    if (!platform.createWindow("ヴェルモア v1.1", 100, 100, 792, 616)) return int{kNoWindow};
    std::vector<uint8_t> frame(792 * 616 * 3);
    for (size_t i = 0; i < frame.size(); i += 3) {
      frame[i] = 10;
      frame[i + 1] = 200;
      frame[i + 2] = 30;
    }
    platform.present(frame.data(), 792, 616);
    platform.messageBox(text, caption);
    for (int pass = 0; pass < 1000; ++pass) {
      TPlatformEvent ev;
      while (platform.pollEvent(ev)) {
        if (ev.kind == Kind::MouseUp) return int{kClickGotThrough};
        if (ev.kind == Kind::Close) return int{kOk};
      }
      platform.sleepMs(5);
    }
    return int{kNoClose};
  });
  const TMessageBoxLayout layout = layoutMessageBox(text, caption, 0);
  const unsigned long box = waitForBox(caption, paintMessageBox(layout, false));
  ASSERT_NE(box, 0u);
  TX11WindowFacts main_window, box_facts;
  ASSERT_TRUE(probe_->findByClass("TForm1", main_window));
  ASSERT_TRUE(probe_->facts(box, box_facts));
  // Centred, give or take the rounding of an odd size.
  EXPECT_NEAR(box_facts.x + box_facts.width / 2, 100 + 792 / 2, 1);
  EXPECT_NEAR(box_facts.y + box_facts.height / 2, 100 + 616 / 2, 1);

  // The game window is repainted while the box is up.
  ASSERT_TRUE(probe_->spoilAndExpose(main_window.id));
  bool repainted = false;
  for (int pass = 0; pass < 1000 && !repainted; ++pass) {
    repainted = probe_->pixel(main_window.id, 20, 20) == 0x0AC81E;
    if (!repainted) usleep(5000);
  }
  EXPECT_TRUE(repainted);

  xdotool("mousemove 120 120 click 1");  // on the game window, clear of the box
  ASSERT_TRUE(probe_->sendDeleteWindow(main_window.id));
  probe_->sync();
  ASSERT_TRUE(probe_->pressReturn(box));
  const int code = game.exitCode();
  EXPECT_NE(code, kNoWindow);
  EXPECT_NE(code, kNoClose) << "the close request was lost";
  EXPECT_NE(code, kClickGotThrough) << "a click reached the game while the box was up";
  EXPECT_EQ(code, kOk);
}

TEST(SdlOwnMessageBoxFallback, WithNothingToShowItOnTheTextGoesToStderr) {
  // No X server to reach, and a driver that draws nowhere.
  for (const char* driver : {"x11", "dummy"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_VIDEODRIVER", driver, 1);
    unsetenv("DISPLAY");
    testing::internal::CaptureStderr();
    {
      TSdlPlatform platform;
      platform.messageBox("すでに起動されています。", "二重起動のテスト");  // returns at once
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("二重起動のテスト"), std::string::npos) << err;
    EXPECT_NE(err.find("すでに起動されています。"), std::string::npos) << err;
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
