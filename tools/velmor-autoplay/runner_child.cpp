#include "runner_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "child-reports/sanitizer_report.h"

TRunnerChild::~TRunnerChild() {
  if (pid_ > 0) finish();
  if (stderr_file_ >= 0) ::close(stderr_file_);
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
  openStderrFile();
  pid_ = ::fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    ::dup2(to_child[0], 0);
    ::dup2(from_child[1], 1);
    if (stderr_file_ >= 0) ::dup2(stderr_file_, 2);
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
  // A stream on a pipe is buffered; without the flush both sides could wait for each other.
  std::fflush(in_);
}

bool TRunnerChild::readLine(std::string& line) {
  line.clear();
  if (out_ == nullptr) return false;
  // A dump is one long line: read it in chunks, not a locked call a character.
  char chunk[1 << 16];
  while (std::fgets(chunk, sizeof chunk, out_) != nullptr) {
    const size_t n = std::strlen(chunk);
    if (n > 0 && chunk[n - 1] == '\n') {
      line.append(chunk, n - 1);
      return true;
    }
    line.append(chunk, n);
  }
  return !line.empty();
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
  scanStderrFile();
  if (WIFSIGNALED(status))
    problem_ = "the runner was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TRunnerChild::openStderrFile() {
  // Unlinked at once: it lives as long as the descriptor, and nothing is left behind.
  std::string name = (std::filesystem::temp_directory_path() / "velmor-autoplay-XXXXXX").string();
  stderr_file_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (stderr_file_ >= 0) ::unlink(name.c_str());
}

void TRunnerChild::scanStderrFile() {
  if (stderr_file_ < 0) return;
  TSanitizerReport report;
  if (::lseek(stderr_file_, 0, SEEK_SET) == 0) report.feedAll(stderr_file_);
  ::close(stderr_file_);
  stderr_file_ = -1;
  sanitizer_lines_ = report.lines();
  if (report.found())
    problem_ = std::to_string(report.reports()) + " sanitizer report(s) from the runner";
}
