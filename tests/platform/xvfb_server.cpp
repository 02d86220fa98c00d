/*
 * Runs Xvfb as a child process and learns its display number through a pipe. The number arrives
 * only when the server is ready, so a successful start means that clients can connect.
 */
#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

bool TXvfbServer::start(std::string& why, const std::string& screen) {
  if (!onPath("Xvfb")) {
    why = "Xvfb is not installed";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    why = "no pipe";
    return false;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // Asks the kernel to end the child when its parent dies, even if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, 1);
    dup2(null_fd, 2);
    close(fds[0]);
    const std::string fd_text = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only if exec fails; it leaves without running the parent's exit handlers in the
    // forked copy.
    _exit(127);
  }
  // While the parent held this end, a server that died early would never cause end of file below.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    why = "cannot fork";
    return false;
  }
  // Xvfb writes the display number it chose once it accepts clients.
  std::string number;
  // The 20 second limit applies to each byte.
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    why = "Xvfb did not start";
    return false;
  }
  display_ = ":" + number;
  return true;
}

void TXvfbServer::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Reaps the child, so no zombie remains.
  waitpid(pid_, &status, 0);
  pid_ = -1;
}
