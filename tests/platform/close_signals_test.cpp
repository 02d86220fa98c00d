// A close signal becomes one Close event of the backend, and the stale temporary files of a
// killed save go at the next start while everything else in the folder stays.
#include "platform/close_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/backends/headless/headless_platform.h"
#include "platform/save_temps.h"

namespace {

using Kind = TPlatformEvent::Kind;

// The click is queued before the signal is raised, yet Close must be polled first, so a pending
// signal has to be looked at ahead of the backend's own queue.
TEST(CloseSignals, EachSignalBecomesOneCloseEventAheadOfQueuedInput) {
  installCloseSignals();
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    // Without this, closeSignalled() would still be true from the previous signal and the check
    // below would prove nothing.
    resetCloseSignals();
    THeadlessPlatform p;
    TPlatformEvent click;
    click.kind = Kind::MouseUp;
    p.pushEvent(click);
    // raise() returns only after the handler has run in this thread, so the checks can follow
    // without waiting.
    ASSERT_EQ(raise(sig), 0);
    EXPECT_TRUE(closeSignalled());
    TPlatformEvent ev;
    ASSERT_TRUE(p.pollEvent(ev));
    EXPECT_EQ(ev.kind, Kind::Close) << "signal " << sig;
    ASSERT_TRUE(p.pollEvent(ev));
    EXPECT_EQ(ev.kind, Kind::MouseUp);
    EXPECT_FALSE(p.pollEvent(ev)) << "a second Close for one signal";
    // A box shown later still ends at once.
    EXPECT_TRUE(closeSignalled());
  }
  // The flag and the handlers belong to the whole process, so both are put back for the tests that
  // run after this one.
  resetCloseSignals();
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
}

TEST(SaveTemps, OnlyTheTemporaryFilesOfSavesAreRemoved) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmor-temps-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  // This folder and the link below have matching names, so only their type can keep them from
  // being removed.
  std::filesystem::create_directories(dir / "save2.dat.tmpFolder");
  for (const char* name :
       {"save0.dat.tmpAb12Cd", "save1.dat.tmp", "save9.dat.tmpXYZ123", "save0.dat", "save1.dat.bak",
        "savex.dat.tmpAbc", "save10.dat.tmpA", "mysave0.dat.tmpA", "save0.dat.tm"})
    std::ofstream(dir / name) << "x";
  std::filesystem::create_symlink(dir / "save0.dat", dir / "save2.dat.tmpLink");

  // A match is "save", one digit, ".dat.tmp" and any suffix or none; "savex", "save10", "mysave0"
  // and ".tm" each break one part of that.
  EXPECT_EQ(removeStaleSaveTemps(dir.string()), 3);
  for (const char* gone : {"save0.dat.tmpAb12Cd", "save1.dat.tmp", "save9.dat.tmpXYZ123"})
    EXPECT_FALSE(std::filesystem::exists(dir / gone)) << gone;
  for (const char* kept :
       {"save0.dat", "save1.dat.bak", "savex.dat.tmpAbc", "save10.dat.tmpA", "mysave0.dat.tmpA",
        "save0.dat.tm", "save2.dat.tmpFolder", "save2.dat.tmpLink"})
    EXPECT_TRUE(std::filesystem::exists(dir / kept)) << kept;
  // A folder that does not exist counts as nothing removed.
  EXPECT_EQ(removeStaleSaveTemps((dir / "missing").string()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
