// The runner as a program: standard input as the script, exit codes, the line of an error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/game_folder.h"

namespace {

// code stays -1 when the shell could not be started or did not exit normally, so it matches none
// of the codes expected here.
struct TResult {
  int code = -1;
  std::string output;
};

// Captures standard output only; a test that checks error messages adds 2>&1 to its command. The
// output is read to its end before pclose, so a command that prints much cannot block on a full
// pipe.
TResult runShell(const std::string& command) {
  TResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The runner on a game folder that start-up accepts.
std::string runner() {
  // Made on the first call and shared by the later ones in this process.
  static const TTestGameFolder game("runner-bin");
  return std::string("'") + VELMOR_RUN_BIN + "' --game-dir '" + game.path().string() + "'";
}

TEST(VelmorRunBinary, ReadsTheScriptFromStandardInput) {
  // The shell gives the exit code of a pipeline's last command, here the runner's and not
  // printf's.
  const TResult r = runShell("printf 'wait-ms 20\\ndump -\\n' | " + runner() + " --script -");
  EXPECT_EQ(r.code, 0) << r.output;
  // rfind with position 0 matches at the very start only, so anything printed ahead of the dump
  // fails the test.
  EXPECT_EQ(r.output.rfind("{\"main_state\":0,", 0), 0u) << r.output;
}

TEST(VelmorRunBinary, WritesWhatAScriptFileNamesBesideWhereItWasStarted) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmor-run-bin-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the runner opens it.
  std::ofstream(dir / "play.txt")
      << "wait-ms 20\nshot screen.png\ndump state.json\nsave slot.dat\n";
  // The cd matters: the script and the three files it names are relative paths, looked for in dir
  // below.
  const TResult r = runShell("cd '" + dir.string() + "' && " + runner() + " --script play.txt");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "screen.png"));
  std::ifstream dump(dir / "state.json");
  const std::string json((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
  for (const char* section : {"\"hero\":{", "\"stock\":{", "\"dungeon\":{", "\"hut\":{",
                              "\"scene_vars\":{\"num\":[0,0,0,0,0,0,0,0,0,0]"})
    EXPECT_NE(json.find(section), std::string::npos) << section;
  EXPECT_EQ(std::filesystem::file_size(dir / "slot.dat"), 6016u);
  std::filesystem::remove_all(dir);
}

TEST(VelmorRunBinary, ABadLineEndsTheRunWithItsNumber) {
  const TResult r =
      runShell("printf 'wait-ms 20\\nwait-ms soon\\n' | " + runner() + " --script - 2>&1");
  EXPECT_EQ(r.code, 1);
  // The whole output is compared, so the good first line must print nothing. The script's name is
  // shown as - and the line count starts at 1.
  EXPECT_EQ(r.output, "velmor-run: -:2: bad number 'soon'\n");
}

TEST(VelmorRunBinary, RefusesAMissingScript) {
  const TResult r = runShell(runner() + " 2>&1");
  // Code 2 is for a run refused before its script starts, code 1 for a script that fails at one of
  // its lines.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("usage: velmor-run --script FILE|- [--game-dir DIR]"), std::string::npos);
}

TEST(VelmorRunBinary, RefusesAScriptThatIsNotARegularFile) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  TResult r = runShell(runner() + " --script '" + folder + "' 2>&1");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find(folder + " is not a regular file"), std::string::npos) << r.output;
  r = runShell(runner() + " --script /nonexistent/script.txt 2>&1");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find("cannot open /nonexistent/script.txt"), std::string::npos) << r.output;
}

// What can stand where a script should: each is refused at once with its name and why, or, on
// standard input, stopped at the first line longer than any command, before memory grows.
TEST(VelmorRunBinary, AScriptThatNeverEndsALineIsRefusedAtOnce) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmor-run-kinds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "fifo.txt").string(), sparse = (dir / "sparse.txt").string();
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(sparse).close();
  // Growing an empty file gives 200 GiB that read as zeros with no line end; where the file system
  // supports holes, it takes up almost no disk space.
  std::filesystem::resize_file(sparse, uint64_t{200} << 30);
  struct TCase {
    std::string args, message;
    int code;
  };
  const TCase cases[] = {
      {"--script '" + fifo + "'", fifo + " is not a regular file", 2},
      {"--script /dev/zero", "/dev/zero is not a regular file", 2},
      {"--script '" + sparse + "'", sparse + " is larger than the 67108864 bytes", 2},
      {"--script - < /dev/zero", "velmor-run: -:1: the line is longer than 8192 bytes", 1},
      {"--script - < '" + sparse + "'", "velmor-run: -:1: the line is longer than 8192 bytes", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.args);
    const TResult r = runShell(runner() + " " + c.args + " 2>&1");
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  // A long comment is still a line like any other, up to the limit.
  const TResult r =
      runShell("printf '#%08190d\\nwait-ms 20\\n' 0 | " + runner() + " --script - 2>&1");
  // printf pads the 0 to 8190 digits, so the comment with its # is 8191 bytes long, just under the
  // limit of 8192, and the script runs on to its end.
  EXPECT_EQ(r.code, 0) << r.output;
  std::filesystem::remove_all(dir);
}

}  // namespace
