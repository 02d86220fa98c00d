#pragma once
// The built game as its own process on a private X server, in a scratch folder that is both
// its current folder and its runtime folder (so it takes its lock there, apart from any other
// copy on the machine). Its stderr is kept in a file of the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/x11_probe.h"
#include "platform/xvfb_server.h"

inline const char* const kGameCaption = "ヴェルモア v1.1";
inline const char* const kSecondCopyCaption = "二重起動のテスト";

class TXGame {
 public:
  TXGame() = default;
  ~TXGame() { kill(); }
  TXGame(const TXGame&) = delete;
  TXGame& operator=(const TXGame&) = delete;

  void start(const std::string& display, const std::filesystem::path& folder,
             const std::string& tag) {
    err_path_ = folder / (tag + ".stderr");
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (chdir(folder.c_str()) != 0) _exit(126);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      const int null_fd = open("/dev/null", O_WRONLY);
      const int err_fd = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(null_fd, 1);
      dup2(err_fd, 2);
      execl(VELMOR_GAME_BIN, VELMOR_GAME_BIN, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  pid_t pid() const { return pid_; }
  bool alive() const { return pid_ > 0; }
  void signal(int sig) const {
    if (pid_ > 0) ::kill(pid_, sig);
  }
  // The exit code once the process ended by itself within the time; -1 while it runs on,
  // 128 + n when a signal n killed it.
  int waitExit(int ms) {
    for (int waited = 0; pid_ > 0; waited += 20) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (waited >= ms) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return code_;
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  std::string stderrText() const {
    std::ifstream in(err_path_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

 private:
  pid_t pid_ = -1;
  int code_ = -1;
  std::filesystem::path err_path_;
};

// A private X server and a scratch game folder with the built data.
class XGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << why;
    folder_ = std::filesystem::temp_directory_path() /
              ("velmor_x_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Private to us, as a runtime folder must be for the game to take its lock there.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
  }
  void TearDown() override {
    // The games first, then the server they draw on.
    first_.kill();
    second_.kill();
    server_.stop();
    if (!folder_.empty() && !HasFailure()) std::filesystem::remove_all(folder_);
  }

  void linkData() {
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                              folder_ / "data");
  }
  // Waits up to `ms` for `count` top-level windows titled `name`.
  bool waitForWindows(const std::string& name, int count, int ms) {
    TX11Probe probe(server_.display());
    for (int waited = 0; probe.connected(); waited += 50) {
      if (probe.countByName(name) >= count) return true;
      if (waited >= ms) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool xdotool(const std::string& args) {
    const std::string cmd =
        "DISPLAY=" + server_.display() + " xdotool " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
  }
  bool socketLeft() const { return std::filesystem::exists(folder_ / "velmorexe.sock"); }

  TXvfbServer server_;
  std::filesystem::path folder_;
  TXGame first_, second_;
};
