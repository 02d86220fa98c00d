/*
 * Forks and runs body in the child with descriptor 2 turned into a pipe. The parent filters that
 * pipe through TSanitizerReport, then reaps the child. A report decides the result first, then a
 * signal, and last the child's own exit code.
 */
#include "child-reports/watched_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "child-reports/sanitizer_report.h"

int runWatched(const std::string& tool, const std::function<int(int real_stderr)>& body) {
  std::fflush(nullptr);  // nothing buffered is written twice
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) {
    std::fprintf(stderr, "%s: cannot make a pipe: %s\n", tool.c_str(), std::strerror(errno));
    return 1;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::fprintf(stderr, "%s: cannot start the run: %s\n", tool.c_str(), std::strerror(errno));
    return 1;
  }
  if (pid == 0) {
    // Copied before descriptor 2 is replaced, or the real one would be lost to body.
    const int real_stderr = ::dup(2);
    ::dup2(pipe_fds[1], 2);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    const int code = body(real_stderr);
    std::fflush(nullptr);
    ::_exit(code);
  }
  ::close(pipe_fds[1]);
  TSanitizerReport report;
  // Drained before waitpid, since a child blocked on a full pipe would never exit.
  report.feedAll(pipe_fds[0], 2);
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (report.found()) {
    std::fprintf(stderr, "%s: %zu sanitizer report(s) above; the run fails\n", tool.c_str(),
                 report.reports());
    return 1;
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "%s: the run was killed by signal %d (%s)\n", tool.c_str(),
                 WTERMSIG(status), strsignal(WTERMSIG(status)));
    return 1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
