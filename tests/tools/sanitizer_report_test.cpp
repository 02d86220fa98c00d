// What the tools that run the game as a child see of its standard error: sanitizer reports
// kept whole, everything else dropped, and a report or a crash is a failure.
#include "child-reports/sanitizer_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "child-reports/watched_child.h"

namespace {

TEST(SanitizerReport, KeepsEachReportFromItsFirstLineToItsSummary) {
  const std::vector<std::string> stderr_lines = {
      "velmor: refused the pack /tmp/p.dat: not a regular file",
      "src/battle/battle_rules.h:39:12: runtime error: signed integer overflow: 136 + "
      "2147483647 cannot be represented in type 'int'",
      "SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior src/battle/battle_rules.h:39:12",
      "velmor: a diagnostic between reports",
      "=================================================================",
      "==4242==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000011",
      "READ of size 1 at 0x602000000011 thread T0",
      "    #0 0x55d in readU32LE src/platform/le_bytes.h:12",
      "SUMMARY: AddressSanitizer: heap-buffer-overflow src/platform/le_bytes.h:12 in readU32LE",
      "velmor: the end",
  };
  TSanitizerReport r;
  // Fed a line at a time without its newline, as the reader has to remember between calls whether
  // it is inside a report.
  for (const std::string& line : stderr_lines) r.feed(line);
  EXPECT_EQ(r.reports(), 2u);
  // End positions are exclusive: 1 to 3 takes two lines, and 5 to 9 below takes four.
  const std::vector<std::string> kept(stderr_lines.begin() + 1, stderr_lines.begin() + 3);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), stderr_lines.begin() + 5, stderr_lines.begin() + 9);
  EXPECT_EQ(r.lines(), expected);

  // Ordinary messages, even one about a failed read, neither count as a report nor are kept.
  TSanitizerReport quiet;
  for (const char* line : {"velmor: cannot read the save file /x: no such file", "ok"})
    quiet.feed(line);
  EXPECT_FALSE(quiet.found());
  EXPECT_TRUE(quiet.lines().empty());
}

TEST(WatchedChild, PassesReportsOnAndFailsOnThemOrOnACrash) {
  // The body is a plain function pointer, so its lambdas cannot capture anything.
  struct TCase {
    const char* what;
    void (*body)();
    int code;
    std::string said;  // on this process's stderr
  };
  // The report case returns 0 from its body and still ends in 1: a report overrides the child's
  // own code.
  const TCase cases[] = {
      {"noise only, its own code", [] { std::fputs("velmor: refused x\n", stderr); }, 0, ""},
      {"a report",
       [] {
         // Three lines in a single write, so the output has to be split before it is filtered;
         // "noise" is then dropped.
         std::fputs(
             "noise\nf.cpp:1:2: runtime error: shift exponent 40\nSUMMARY: "
             "UndefinedBehaviorSanitizer: f.cpp:1:2\n",
             stderr);
       },
       1,
       "f.cpp:1:2: runtime error: shift exponent 40\nSUMMARY: UndefinedBehaviorSanitizer: "
       "f.cpp:1:2\ntool: 1 sanitizer report(s) above; the run fails\n"},
      {"an abort", [] { std::abort(); }, 1, "tool: the run was killed by signal 6 (Aborted)\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to start before the child does, so that what runWatched passes on lands in the capture.
    testing::internal::CaptureStderr();
    // The body runs in a process of its own, which is why abort() does not end the test. In that
    // case the return is never reached.
    const int code = runWatched("tool", [&](int) {
      c.body();
      return 0;
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
  }
  // What the body says on the real stderr is the body's own.
  testing::internal::CaptureStderr();
  // With no report and no crash the body's code comes back unchanged, here 7.
  EXPECT_EQ(runWatched("tool",
                       [](int real_stderr) {
                         ::dup2(real_stderr, 2);
                         // Once descriptor 2 is the real stderr this line skips the filter, which
                         // would have dropped it as noise.
                         std::fputs("3 cases, 0 failed\n", stderr);
                         return 7;
                       }),
            7);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "3 cases, 0 failed\n");
}

}  // namespace
