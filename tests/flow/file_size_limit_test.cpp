// A file-size limit (ulimit -f) makes a write fail, never the process: the signal the kernel
// sends at the limit is ignored from the first line of main, and a save that hits the limit is
// reported like any other failed save.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "runner_fixture.h"

namespace {

// The signals the process ignores, from /proc (a hexadecimal mask, bit n-1 for signal n).
uint64_t ignoredSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("SigIgn:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  return 0;
}

TEST(FileSizeLimit, TheRunnerIgnoresTheFileSizeSignalBeforeItReadsItsScript) {
  int to_child[2];
  ASSERT_EQ(::pipe(to_child), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(to_child[0], 0);
    ::close(to_child[1]);
    ::signal(SIGXFSZ, SIG_DFL);  // an ignored signal would be inherited through exec
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(VELMOR_RUN_BIN, VELMOR_RUN_BIN, "--script", "-", "--game-dir", VELMOR_GAME_DIR,
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(to_child[0]);
  // The runner blocks on its first script line; by then main has long begun.
  uint64_t mask = 0;
  for (int tries = 0; tries < 500 && (mask & (uint64_t{1} << (SIGXFSZ - 1))) == 0; ++tries) {
    mask = ignoredSignals(pid);
    ::usleep(10 * 1000);
  }
  ::close(to_child[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_NE(mask & (uint64_t{1} << (SIGXFSZ - 1)), 0u) << std::hex << mask;
  EXPECT_TRUE(WIFEXITED(status));
}

class FileSizeLimitPlay : public RunFolderTest {
 protected:
  // The new game played to its save, without pictures and dumps (they are larger than the
  // limits tried), under `ulimit -f kib`; the final dump is what standard output holds.
  int playUnderLimit(int kib, std::string& output) {
    std::ifstream in(scriptPath("new_game_to_save.txt"));
    std::ofstream out(dir / "play.txt");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("shot ", 0) != 0 && line.rfind("dump ", 0) != 0) out << line << "\n";
    out << "dump -\n";
    out.close();
    const std::string cmd = "cd '" + dir.string() + "' && bash -c 'ulimit -f " +
                            std::to_string(kib) + " && exec \"" + VELMOR_RUN_BIN +
                            "\" --script play.txt --game-dir .' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(FileSizeLimitPlay, ASaveAboveTheLimitFailsWithItsBoxAndTheGameGoesOn) {
  std::string output;
  // 4 KiB: the 6016-byte save cannot be written; the game says so and plays on to the close.
  ASSERT_EQ(playUnderLimit(4, output), 0) << output;
  EXPECT_NE(output.find("セーブできませんでした。\\r" + (dir / "save0.dat").string()),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("File too large"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "save0.dat"));
  // No half-written temporary is left beside the slot.
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("save0.dat.tmp"), std::string::npos);

  // 8 KiB is room for the save.
  output.clear();
  ASSERT_EQ(playUnderLimit(8, output), 0) << output;
  EXPECT_EQ(output.find("セーブできませんでした"), std::string::npos) << output;
  EXPECT_EQ(std::filesystem::file_size(dir / "save0.dat"), 6016u);
}

}  // namespace
