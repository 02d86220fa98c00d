// A session played in the real window with VELMOR_RECORD set, replayed by the runner: the
// recorded script brings the headless game to the frame the window showed at the close.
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

// Plays a short session in the real game under an X server started for the test, then gives the
// recorded script to the headless runner and compares the two final pictures byte for byte. SetUp
// readies the server and a folder, startGame forks the game into it, and xdotool and settled act
// on and watch its window. The last settled picture has to be taken before the close is sent,
// because the replay is measured against it. A positive game_ means a child process still to be
// reaped.
class SessionRecordTest : public RunFolderTest {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << why;
    RunFolderTest::SetUp();
    x_dir_ = dir / "x";
    std::filesystem::create_directories(x_dir_);
    // The same folder becomes the game's XDG_RUNTIME_DIR, which by convention must be open to its
    // owner alone, so replace drops any group and other bits.
    std::filesystem::permissions(x_dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    // The game runs with x_dir_ as its working directory, and the link lets it reach its data
    // there without a copy.
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                              x_dir_ / "data");
  }
  void TearDown() override {
    stopGame();  // before the X server, which goes with the fixture
    RunFolderTest::TearDown();
  }

  void startGame(const std::filesystem::path& record) {
    game_ = fork();
    if (game_ == 0) {
      // Ties the child to the test process: if the test dies before TearDown, the kernel sends the
      // game SIGTERM.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (chdir(x_dir_.c_str()) != 0) _exit(126);
      setenv("DISPLAY", server_.display().c_str(), 1);
      setenv("XDG_RUNTIME_DIR", x_dir_.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("VELMOR_RECORD", record.c_str(), 1);
      const int null_fd = open("/dev/null", O_WRONLY);
      dup2(null_fd, 1);
      dup2(null_fd, 2);
      execl(VELMOR_GAME_BIN, VELMOR_GAME_BIN, static_cast<char*>(nullptr));
      // Reached only when execl fails; _exit keeps the forked copy from going on to run the tests
      // itself.
      _exit(127);
    }
  }
  bool gameEnded(int seconds) {
    // Twenty polls a second, so 20 seconds means up to 400 polls. A reaped child sets game_ to -1,
    // which keeps stopGame from signalling a pid that may since belong to another process.
    for (int i = 0; i < seconds * 20 && game_ > 0; ++i) {
      if (waitpid(game_, nullptr, WNOHANG) == game_) {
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
  // The window's picture once it has stayed the same for half a second.
  bool settled(TXWindowImage& screen, unsigned long window, std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> now;
    int same = 0;
    for (int i = 0; i < 400 && same < 10; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!screen.grab(window, 792, 616, now)) return false;
      // One changed byte sets the count back to 0, so ten equal grabs in a row are needed, 50 ms
      // or more apart.
      same = now == rgb ? same + 1 : 0;
      rgb = now;
    }
    return same >= 10;
  }

  TXvfbServer server_;
  std::filesystem::path x_dir_;
  pid_t game_ = -1;
};

TEST_F(SessionRecordTest, AWindowedSessionReplaysHeadlessToTheSameFrame) {
  const std::filesystem::path record = dir / "session.txt";
  startGame(record);
  TX11Probe probe(server_.display());
  TXWindowImage screen(server_.display());
  TX11WindowFacts window;
  for (int i = 0; i < 400 && !probe.findByClass("TForm1", window); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(window.id, 0u) << "no game window";
  std::vector<uint8_t> frame;
  ASSERT_TRUE(settled(screen, window.id, frame)) << "the title never settled";

  // The title's first button, then a few clicks into the story's typed lines, a right click
  // and a wander of the pointer, at a player's pace.
  auto at = [&](int x, int y) {
    // xdotool's mousemove takes screen coordinates, so the window's corner is added: with the
    // window at 10, 20, the point 150, 480 becomes "160 500".
    return std::to_string(window.x + x) + " " + std::to_string(window.y + y);
  };
  ASSERT_TRUE(xdotool("mousemove " + at(150, 480) + " mousemove " + at(205, 495) + " click 1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(900));
  ASSERT_TRUE(xdotool("mousemove " + at(400, 300) + " click 1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ASSERT_TRUE(xdotool("click 3"));
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(xdotool("mousemove " + at(500, 350) + " click 1"));
  ASSERT_TRUE(settled(screen, window.id, frame)) << "the story never settled";
  probe.sendDeleteWindow(window.id);
  ASSERT_TRUE(gameEnded(20)) << "the game did not end after the close";

  // What was written: the seed first, the clicks with their buttons, waits between, the close.
  const std::string script = text("session.txt");
  std::istringstream lines(script);
  std::string line, first_command;
  int clicks = 0, rights = 0, waits = 0;
  bool closed_last = false;
  std::string replay;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (first_command.empty()) first_command = line.substr(0, line.find(' '));
    clicks += line.rfind("click ", 0) == 0;
    rights += line.rfind("click ", 0) == 0 && line.find(" right") != std::string::npos;
    waits += line.rfind("wait-ms ", 0) == 0;
    // Overwritten by each command, so it ends up true only if the close is the last one.
    closed_last = line == "close";
    // The frame the game showed when the close came.
    if (line == "close") replay += "shot replayed.png\n";
    replay += line + "\n";
  }
  EXPECT_EQ(first_command, "seed") << script;
  EXPECT_EQ(clicks, 4) << script;
  EXPECT_EQ(rights, 1) << script;
  EXPECT_GE(waits, 4) << script;
  EXPECT_TRUE(closed_last) << script;
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the runner reads it.
  std::ofstream(dir / "replay.txt") << replay;

  const std::string cmd =
      "cd '" + dir.string() + "' && '" + VELMOR_RUN_BIN + "' --script replay.txt --game-dir . 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << script;
  const TDecodedPng replayed = shot("replayed.png");
  ASSERT_TRUE(replayed.ok);
  size_t differ = 0;
  for (size_t b = 0; b < frame.size() && b < replayed.rgb.size(); ++b)
    differ += frame[b] != replayed.rgb[b];
  EXPECT_TRUE(replayed.rgb == frame) << differ << " bytes differ\n" << script;
}

}  // namespace
