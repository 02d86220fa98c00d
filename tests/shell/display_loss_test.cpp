// The X server goes away under running copies of the game (a logout, a crashed display): each
// ends at once with one line on stderr and exit code 1, and the lock is free for the next.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/instance_lock.h"
#include "shell/x_game.h"

namespace {

int linesWith(const std::string& text, const std::string& part) {
  int n = 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) n += line.find(part) != std::string::npos;
  return n;
}

constexpr const char* kLostLine = "lost the connection to the display";

void expectLockFree(const std::filesystem::path& folder) {
  EXPECT_FALSE(std::filesystem::exists(folder / "velmorexe.sock"));
  const TInstanceLockAttempt again = TInstanceLock::acquireIn(folder.string(), "velmorexe");
  EXPECT_EQ(again.status, TInstanceLockAttempt::Status::Held) << again.error;
}

TEST_F(XGameTest, LosingTheDisplayEndsTheGameAndItsSecondCopyAndFreesTheLock) {
  linkData();
  first_.start(server_.display(), folder_, "first");
  ASSERT_TRUE(waitForWindows(kGameCaption, 1, 20000)) << first_.stderrText();
  second_.start(server_.display(), folder_, "second");
  ASSERT_TRUE(waitForWindows(kSecondCopyCaption, 1, 20000)) << second_.stderrText();

  server_.stop();
  EXPECT_EQ(first_.waitExit(2000), 1);
  EXPECT_EQ(second_.waitExit(2000), 1);
  EXPECT_EQ(linesWith(first_.stderrText(), kLostLine), 1) << first_.stderrText();
  EXPECT_EQ(linesWith(second_.stderrText(), kLostLine), 1) << second_.stderrText();
  expectLockFree(folder_);
}

TEST_F(XGameTest, LosingTheDisplayInASceneOrUnderAMessageBoxEndsTheGame) {
  // The first copy plays the prologue; the other, in a folder without data, shows the box of
  // its missing table over its window.
  linkData();
  const std::filesystem::path bare = folder_ / "bare";
  std::filesystem::create_directories(bare / "data");
  std::filesystem::permissions(bare, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  first_.start(server_.display(), folder_, "scene");
  ASSERT_TRUE(waitForWindows(kGameCaption, 1, 20000)) << first_.stderrText();
  TX11WindowFacts window;
  {
    // Gone before the server: an Xlib client of the test would end with it.
    TX11Probe probe(server_.display());
    ASSERT_TRUE(probe.findByClass("TForm1", window));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(xdotool("mousemove " + std::to_string(window.x + 200) + " " +
                      std::to_string(window.y + 496) + " click 1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));

  second_.start(server_.display(), bare, "box");
  ASSERT_TRUE(waitForWindows(kGameCaption, 3, 20000)) << second_.stderrText();

  server_.stop();
  EXPECT_EQ(first_.waitExit(2000), 1);
  EXPECT_EQ(second_.waitExit(2000), 1);
  EXPECT_EQ(linesWith(first_.stderrText(), kLostLine), 1) << first_.stderrText();
  EXPECT_EQ(linesWith(second_.stderrText(), kLostLine), 1) << second_.stderrText();
  expectLockFree(folder_);
  expectLockFree(bare);
}

}  // namespace
