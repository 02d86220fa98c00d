#pragma once
// The runner as a child process fed line by line on its standard input ("--script -"), so that
// a test can read each dump before it decides its next command; and small readers of a dump.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/picture.h"

class TRunnerPipe {
 public:
  // Starts the runner on game folder `dir`; its standard error goes to `stderr_file`.
  bool start(const std::string& dir, const std::string& stderr_file) {
    int to_child[2], from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) return false;
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      const int err = ::open(stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, 2);
      ::close(to_child[1]);
      ::close(from_child[0]);
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      ::execl(VELMOR_RUN_BIN, VELMOR_RUN_BIN, "--script", "-", "--game-dir", ".",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    in_ = ::fdopen(to_child[1], "w");
    out_ = ::fdopen(from_child[0], "r");
    return in_ != nullptr && out_ != nullptr;
  }

  ~TRunnerPipe() {
    if (pid_ > 0) finish();
  }

  void send(const std::string& line) {
    if (in_ == nullptr) return;
    std::fputs((line + "\n").c_str(), in_);
    std::fflush(in_);
  }

  // One line of its standard output; false at its end.
  bool readLine(std::string& line) {
    line.clear();
    if (out_ == nullptr) return false;
    int c;
    while ((c = std::fgetc(out_)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    return c != EOF || !line.empty();
  }

  // Ends the script and waits for the runner; its exit code, -1 when it did not exit.
  int finish() {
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// The rectangles of the enabled targets of a dump's "input".
inline std::vector<TRect> dumpTargets(const std::string& json) {
  std::vector<TRect> rects;
  const size_t input = json.find("\"input\":{");
  if (input == std::string::npos) return rects;
  size_t at = json.find("\"targets\":[", input);
  if (at == std::string::npos) return rects;
  at += 11;
  // The end of the list: the "]" at depth 0 outside strings.
  size_t end = at;
  int depth = 0;
  for (bool in_string = false; end < json.size(); ++end) {
    const char c = json[end];
    if (in_string) {
      if (c == '\\')
        ++end;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth-- == 0) break;
    }
  }
  for (size_t r = json.find("\"rect\":[", at); r != std::string::npos && r < end;
       r = json.find("\"rect\":[", r + 1)) {
    const char* p = json.c_str() + r + 8;
    std::array<long, 4> v{};
    for (long& n : v) {
      char* next = nullptr;
      n = std::strtol(p, &next, 10);
      p = next + 1;  // past the comma
    }
    rects.push_back({static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]),
                     static_cast<int32_t>(v[2]), static_cast<int32_t>(v[3])});
  }
  return rects;
}

// The message boxes a dump lists, as their raw JSON; empty when none was shown.
inline std::string dumpMessages(const std::string& json) {
  const size_t at = json.find("\"messages\":[");
  if (at == std::string::npos) return {};
  const size_t end = json.find("],\"sounds\":", at);
  return end == std::string::npos ? json.substr(at + 12) : json.substr(at + 12, end - at - 12);
}
