// The runner as a program: standard input as the script, exit codes, the line of an error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct TResult {
  int code = -1;
  std::string output;
};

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

std::string runner() {
  return std::string("'") + VELMOR_RUN_BIN + "' --game-dir '" + VELMOR_GAME_DIR + "'";
}

TEST(VelmorRunBinary, ReadsTheScriptFromStandardInput) {
  const TResult r = runShell("printf 'wait-ms 20\\ndump -\\n' | " + runner() + " --script -");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.rfind("{\"main_state\":0,", 0), 0u) << r.output;
}

TEST(VelmorRunBinary, ABadLineEndsTheRunWithItsNumber) {
  const TResult r =
      runShell("printf 'wait-ms 20\\nwait-ms soon\\n' | " + runner() + " --script - 2>&1");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.output, "velmor-run: -:2: bad number 'soon'\n");
}

TEST(VelmorRunBinary, RefusesAMissingScript) {
  const TResult r = runShell(runner() + " 2>&1");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("usage: velmor-run --script FILE|- [--game-dir DIR]"), std::string::npos);
}

}  // namespace
