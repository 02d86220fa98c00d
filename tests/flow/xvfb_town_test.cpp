// The town's path under a real X server, clicked with a real pointer: the game itself, driven
// by xdotool from the runner's scripts, shows the same screens as the headless run of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "flow/runner_fixture.h"
#include "flow/x_window_image.h"
#include "platform/x11_probe.h"
#include "platform/xvfb_server.h"

namespace {

// One pointer action of a script, with the headless frame the window shows just before it.
struct TStep {
  enum class Kind { Click, Move, Close };
  Kind kind = Kind::Click;
  int32_t x = 0, y = 0;
  bool right = false;
  std::string reference;  // the headless screenshot taken just before the step
  int line = 0;
};

// The steps of a runner script, and a copy of the script that shoots each reference frame.
std::vector<TStep> stepsOf(const std::string& script, const std::string& tag,
                           std::string& shooting) {
  std::vector<TStep> steps;
  std::ifstream in(script);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    TStep s;
    s.line = no;
    if (cmd == "click" || cmd == "move") {
      std::string button;
      words >> s.x >> s.y >> button;
      s.kind = cmd == "click" ? TStep::Kind::Click : TStep::Kind::Move;
      s.right = button == "right";
    } else if (cmd == "close") {
      s.kind = TStep::Kind::Close;
    } else {
      if (cmd != "shot" && cmd != "dump") shooting += line + "\n";
      continue;
    }
    s.reference = tag + "_" + std::to_string(steps.size()) + ".png";
    // The frame as the window shows it once the wait's first pass has drawn it.
    shooting += "wait-ms 30\nshot " + s.reference + "\n" + line + "\n";
    steps.push_back(s);
  }
  return steps;
}

class XvfbTownTest : public RunFolderTest {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << why;
    RunFolderTest::SetUp();
    x_dir_ = dir / "x";
    std::filesystem::create_directories(x_dir_);
    // Private to us, so the game takes its lock here and not beside another running copy.
    std::filesystem::permissions(x_dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                              x_dir_ / "data");
  }
  void TearDown() override {
    stopGame();
    RunFolderTest::TearDown();
  }

  // The game in the X folder on the private display, alone (its own lock folder) and silent.
  void startGame() {
    game_ = fork();
    if (game_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (chdir(x_dir_.c_str()) != 0) _exit(126);
      setenv("DISPLAY", server_.display().c_str(), 1);
      setenv("XDG_RUNTIME_DIR", x_dir_.c_str(), 1);
      // Its own settings: none but what a test writes there.
      setenv("XDG_CONFIG_HOME", (x_dir_ / "config").c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      const int null_fd = open("/dev/null", O_WRONLY);
      dup2(null_fd, 1);
      dup2(null_fd, 2);
      execl(VELMOR_GAME_BIN, VELMOR_GAME_BIN, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  // True once the game has ended by itself within the time.
  bool gameEnded(int seconds) {
    for (int i = 0; i < seconds * 20 && game_ > 0; ++i) {
      int status = 0;
      if (waitpid(game_, &status, WNOHANG) == game_) {
        game_ = -1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return game_ <= 0;
  }
  void stopGame() {
    if (game_ <= 0) return;
    kill(game_, SIGKILL);
    waitpid(game_, nullptr, 0);
    game_ = -1;
  }

  bool xdotool(const std::string& args) {
    const std::string cmd =
        "DISPLAY=" + server_.display() + " xdotool " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
  }

  // Plays the steps in the window: waits until it shows each step's reference frame, then
  // moves and clicks the X pointer there. Gives the number of the step that never came, or -1.
  int play(const std::vector<TStep>& steps, std::string& why) {
    TX11Probe probe(server_.display());
    TXWindowImage screen(server_.display());
    TX11WindowFacts window;
    for (int i = 0; i < 400 && !probe.findByClass("TForm1", window); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (window.id == 0) {
      why = "no game window";
      return 0;
    }
    std::vector<uint8_t> shown;
    for (size_t n = 0; n < steps.size(); ++n) {
      const TStep& s = steps[n];
      const TDecodedPng want = shot(s.reference);
      if (!want.ok) {
        why = "no reference " + s.reference;
        return static_cast<int>(n);
      }
      bool same = false;
      for (int i = 0; i < 1200 && !same; ++i) {  // up to a minute for a scene's lines
        same = screen.grab(window.id, 792, 616, shown) && shown == want.rgb;
        if (!same) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (!same) {
        // What the window showed instead, beside the reference (the folder stays on failure).
        std::ofstream ppm(dir / ("x_" + s.reference + ".ppm"), std::ios::binary);
        ppm << "P6\n792 616\n255\n";
        ppm.write(reinterpret_cast<const char*>(shown.data()),
                  static_cast<std::streamsize>(shown.size()));
        size_t differ = 0;
        for (size_t b = 0; b < shown.size() && b < want.rgb.size(); ++b)
          differ += shown[b] != want.rgb[b];
        why = "line " + std::to_string(s.line) + ": the window never showed " + s.reference + " (" +
              std::to_string(differ) + " bytes differ)";
        return static_cast<int>(n);
      }
      const std::string at = std::to_string(window.x + s.x) + " " + std::to_string(window.y + s.y);
      if (s.kind == TStep::Kind::Close) {
        probe.sendDeleteWindow(window.id);
        continue;
      }
      // The frame is up: the pointer goes there (a hover may change the frame), and the wait
      // gets a moment to be the one that takes the click.
      xdotool("mousemove " + at);
      if (s.kind == TStep::Kind::Move) continue;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::vector<uint8_t> before;
      screen.grab(window.id, 792, 616, before);
      // A click that lands in the last step of a typed page only completes the page, which
      // then looks the same: the player clicks again.
      const bool last = n + 1 == steps.size();
      for (int attempt = 0; attempt < 3; ++attempt) {
        xdotool(std::string("click ") + (s.right ? "3" : "1"));
        bool changed = last;
        for (int i = 0; i < 40 && !changed; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          changed = screen.grab(window.id, 792, 616, shown) && shown != before;
        }
        if (changed) break;
      }
    }
    return -1;
  }

  TXvfbServer server_;
  std::filesystem::path x_dir_;
  pid_t game_ = -1;
};

TEST_F(XvfbTownTest, TheSamePathClickedWithARealPointerGivesTheSameScreens) {
  for (const char* script : {"new_game_to_save.txt", "continue_from_slot0.txt"}) {
    const std::string tag = std::string(script).substr(0, 4);
    std::string shooting;
    const std::vector<TStep> steps = stepsOf(scriptPath(script), tag, shooting);
    ASSERT_FALSE(steps.empty());
    { std::ofstream(dir / (tag + ".txt")) << shooting; }
    std::string out;
    const std::string cmd = "cd '" + dir.string() + "' && '" + VELMOR_RUN_BIN + "' --script " +
                            tag + ".txt --game-dir . 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the headless run of " << script;

    startGame();
    std::string why;
    EXPECT_EQ(play(steps, why), -1) << script << ": " << why;
    EXPECT_TRUE(gameEnded(20)) << script << ": the game did not end after the close";
    stopGame();
    if (HasFailure()) return;
  }
  // Both runs saved the same game into slot 0.
  std::vector<uint8_t> headless_save, x_save;
  ASSERT_TRUE(readWholeFile((dir / "save0.dat").string(), headless_save));
  ASSERT_TRUE(readWholeFile((x_dir_ / "save0.dat").string(), x_save));
  EXPECT_EQ(headless_save.size(), 6016u);
  EXPECT_EQ(headless_save, x_save);
}

// The options key under X: over the title menu and over a page of the prologue the options
// open, a click turns the music down and writes it to the settings file, and the key again
// closes them onto the very picture that was there, still waiting for the same click.
TEST_F(XvfbTownTest, TheOptionsKeyOpensOverAMenuAndAScenePageAndPutsThemBack) {
  std::filesystem::create_directories(x_dir_ / "config");
  startGame();
  TX11Probe probe(server_.display());
  TXWindowImage screen(server_.display());
  TX11WindowFacts window;
  for (int i = 0; i < 400 && !probe.findByClass("TForm1", window); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(window.id, 0u) << "no game window";
  const auto grab = [&] {
    std::vector<uint8_t> rgb;
    screen.grab(window.id, 792, 616, rgb);
    return rgb;
  };
  // The window's picture once it has stood still for two seconds (longer than the splash).
  const auto settled = [&] {
    std::vector<uint8_t> last = grab();
    int still = 0;
    for (int i = 0; i < 240 && still < 8; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      std::vector<uint8_t> now = grab();
      still = now == last && !now.empty() ? still + 1 : 0;
      last = std::move(now);
    }
    return last;
  };
  const auto changedFrom = [&](const std::vector<uint8_t>& before) {
    for (int i = 0; i < 100; ++i) {
      if (grab() != before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  };
  const auto at = [&](int32_t x, int32_t y) {
    return std::to_string(window.x + x) + " " + std::to_string(window.y + y);
  };
  // The pointer rests off every button, so no hover changes the pictures compared.
  xdotool("mousemove " + at(40, 40));
  xdotool("windowfocus --sync " + std::to_string(window.id));

  for (const char* where : {"title menu", "prologue page"}) {
    SCOPED_TRACE(where);
    const std::vector<uint8_t> before = settled();
    ASSERT_FALSE(before.empty());
    xdotool("key Escape");
    ASSERT_TRUE(changedFrom(before)) << "the options did not open";
    if (std::string(where) == "title menu") {
      const std::vector<uint8_t> open = settled();
      xdotool("mousemove " + at(396, 95) + " click 1");
      ASSERT_TRUE(changedFrom(open));
      std::string toml;
      for (int i = 0; i < 40 && toml.find("music_volume = 90") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        toml = text("x/config/velmor/settings.toml");
      }
      EXPECT_NE(toml.find("music_volume = 90\n"), std::string::npos) << toml;
      xdotool("mousemove " + at(40, 40));
    }
    xdotool("key Escape");
    EXPECT_TRUE(settled() == before) << "the picture under the options came back changed";
    if (std::string(where) == "title menu") {
      // The menu still waits for its click: はじめから starts the prologue.
      xdotool("mousemove " + at(200, 496) + " click 1");
      ASSERT_TRUE(changedFrom(before));
      xdotool("mousemove " + at(40, 40));
    }
  }
  probe.sendDeleteWindow(window.id);
  EXPECT_TRUE(gameEnded(20));
  stopGame();
}

}  // namespace
