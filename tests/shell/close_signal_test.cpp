// SIGTERM, SIGINT and SIGHUP end the game as a close of its window does, whatever it waits
// for: the title's menu, a scene's click, a message box of its own or of a second copy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "shell/x_game.h"

namespace {

class CloseSignalTest : public XGameTest {
 protected:
  // The frame the game window shows, as an outside client sees it.
  std::vector<uint8_t> frame() {
    TX11Probe probe(server_.display());
    TX11WindowFacts window;
    if (!probe.findByClass("TForm1", window)) return {};
    return probe.capture(window.id);
  }
};

TEST_F(CloseSignalTest, ASignalAtTheTitleMenuClosesTheGameAndItsLock) {
  linkData();
  // What a save killed before its rename left behind, beside a real save.
  { std::ofstream(folder_ / "save0.dat.tmpAb12Cd") << "torn"; }
  { std::ofstream(folder_ / "save1.dat") << "kept"; }
  for (int sig : {SIGTERM, SIGINT}) {
    first_.start(server_.display(), folder_, "title");
    ASSERT_TRUE(waitForWindows(kGameCaption, 1, 20000)) << first_.stderrText();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    first_.signal(sig);
    EXPECT_EQ(first_.waitExit(3000), 0) << "signal " << sig;
    EXPECT_FALSE(socketLeft()) << "signal " << sig;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save0.dat.tmpAb12Cd"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "save1.dat"));
}

TEST_F(CloseSignalTest, ASignalDuringASceneClosesTheGame) {
  linkData();
  first_.start(server_.display(), folder_, "scene");
  ASSERT_TRUE(waitForWindows(kGameCaption, 1, 20000)) << first_.stderrText();
  TX11Probe probe(server_.display());
  TX11WindowFacts window;
  ASSERT_TRUE(probe.findByClass("TForm1", window));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::vector<uint8_t> title = frame();
  // New game: the prologue starts and waits for a click on its first page.
  ASSERT_TRUE(xdotool("mousemove " + std::to_string(window.x + 200) + " " +
                      std::to_string(window.y + 496) + " click 1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_NE(frame(), title) << "the prologue did not start";
  first_.signal(SIGHUP);
  EXPECT_EQ(first_.waitExit(3000), 0);
  EXPECT_FALSE(socketLeft());
}

TEST_F(CloseSignalTest, ASignalUnderTheSecondCopysBoxEndsThatCopyAlone) {
  linkData();
  first_.start(server_.display(), folder_, "first");
  ASSERT_TRUE(waitForWindows(kGameCaption, 1, 20000)) << first_.stderrText();
  second_.start(server_.display(), folder_, "second");
  ASSERT_TRUE(waitForWindows(kSecondCopyCaption, 1, 20000)) << second_.stderrText();
  second_.signal(SIGTERM);
  EXPECT_EQ(second_.waitExit(3000), 0);
  EXPECT_EQ(first_.waitExit(500), -1) << "the running copy ended too";
  EXPECT_TRUE(socketLeft()) << "the second copy took the running copy's socket";
  first_.signal(SIGHUP);
  EXPECT_EQ(first_.waitExit(3000), 0);
  EXPECT_FALSE(socketLeft());
}

TEST_F(CloseSignalTest, ASignalUnderAMessageBoxOverTheWindowEndsTheGame) {
  // No data tables: the start-up shows the box of the first missing one over the window, and
  // the game cannot go on once it is gone, so it ends with code 1 as after a dismissal.
  std::filesystem::create_directories(folder_ / "data");
  first_.start(server_.display(), folder_, "box");
  ASSERT_TRUE(waitForWindows(kGameCaption, 2, 20000)) << first_.stderrText();
  first_.signal(SIGHUP);
  EXPECT_EQ(first_.waitExit(3000), 1);
  EXPECT_FALSE(socketLeft());
}

}  // namespace
