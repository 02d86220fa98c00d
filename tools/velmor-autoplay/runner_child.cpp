#include "runner_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

TRunnerChild::~TRunnerChild() {
  if (pid_ > 0) finish();
}

bool TRunnerChild::start(const std::string& runner_bin, const std::string& game_dir,
                         const std::string& work_folder) {
  // A runner that stopped early must not kill the player with SIGPIPE on its next line.
  ::signal(SIGPIPE, SIG_IGN);
  // Close-on-exec, so that a runner started by another thread of --jobs holds no end of these
  // pipes and each runner sees the end of its own input.
  int to_child[2], from_child[2];
  if (::pipe2(to_child, O_CLOEXEC) != 0) return false;
  if (::pipe2(from_child, O_CLOEXEC) != 0) {
    ::close(to_child[0]);
    ::close(to_child[1]);
    return false;
  }
  pid_ = ::fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    ::dup2(to_child[0], 0);
    ::dup2(from_child[1], 1);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    ::close(to_child[1]);
    ::close(from_child[0]);
    if (!work_folder.empty() && ::chdir(work_folder.c_str()) != 0) ::_exit(127);
    ::execl(runner_bin.c_str(), runner_bin.c_str(), "--script", "-", "--game-dir", game_dir.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  in_ = ::fdopen(to_child[1], "w");
  out_ = ::fdopen(from_child[0], "r");
  return in_ != nullptr && out_ != nullptr;
}

void TRunnerChild::send(const std::string& line) {
  if (in_ == nullptr) return;
  if (echo_ != nullptr) *echo_ << line << "\n";
  std::fputs((line + "\n").c_str(), in_);
  std::fflush(in_);
}

bool TRunnerChild::readLine(std::string& line) {
  line.clear();
  if (out_ == nullptr) return false;
  int c;
  while ((c = std::fgetc(out_)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  return c != EOF || !line.empty();
}

void TRunnerChild::kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int TRunnerChild::finish() {
  if (in_ != nullptr) std::fclose(in_);
  in_ = nullptr;
  std::string rest;
  while (readLine(rest)) {
  }
  if (out_ != nullptr) std::fclose(out_);
  out_ = nullptr;
  int status = 0;
  const pid_t pid = pid_;
  pid_ = -1;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
