#pragma once
// A private X server for one test: Xvfb picks a free display number itself and dies with the
// test process, so parallel runs and crashed tests leave nothing behind.
#include <sys/types.h>

#include <string>

class TXvfbServer {
 public:
  TXvfbServer() = default;
  ~TXvfbServer() { stop(); }
  TXvfbServer(const TXvfbServer&) = delete;
  TXvfbServer& operator=(const TXvfbServer&) = delete;

  // False when Xvfb is not installed or does not come up; `why` says which. `screen` is
  // Xvfb's WxHxDepth.
  bool start(std::string& why, const std::string& screen = "1280x1024x24");
  // ":N", once started.
  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }
  // Ends the server; its clients then lose their connection.
  void stop();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// True when `program` is an executable file in a folder of $PATH.
bool onPath(const std::string& program);
