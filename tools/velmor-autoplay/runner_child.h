#pragma once
// velmor-run as a child process on "--script -": one game per process, so that every game
// starts from the program's own start-up with nothing left over from the one before.
#include <sys/types.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

class TRunnerChild {
 public:
  TRunnerChild() = default;
  ~TRunnerChild();
  TRunnerChild(const TRunnerChild&) = delete;
  TRunnerChild& operator=(const TRunnerChild&) = delete;

  // Starts `runner_bin` on game folder `game_dir`; its standard error is kept aside and read
  // for sanitizer reports when it ends (see problem()). A non-empty
  // `work_folder` is the folder it starts in, where it writes the relative files of its script;
  // the two paths must then be absolute.
  bool start(const std::string& runner_bin, const std::string& game_dir,
             const std::string& work_folder = {});
  // Every line sent from now on is also written to `script`, one a line; nullptr stops that.
  void echoTo(std::ostream* script) { echo_ = script; }
  void send(const std::string& line);
  // One line of its standard output; false once it ended.
  bool readLine(std::string& line);
  // Stops it at once (from any thread), for a runner that no longer answers.
  void kill();
  // Closes its input and waits for it; its exit code, -1 when it did not exit.
  int finish();
  // After finish: what went wrong beyond the game (a sanitizer report, a crash), else empty;
  // the report's lines are in sanitizerLines().
  const std::string& problem() const { return problem_; }
  const std::vector<std::string>& sanitizerLines() const { return sanitizer_lines_; }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  std::ostream* echo_ = nullptr;
  int stderr_file_ = -1;
  std::string problem_;
  std::vector<std::string> sanitizer_lines_;

  void openStderrFile();
  void scanStderrFile();
};
