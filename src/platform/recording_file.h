#pragma once
// The file a session is recorded into. It is written as the game goes, so that a crash keeps
// what came before it; so it is opened in place, but only a regular file that is new, empty or
// an earlier recording: a link is never followed (it could point at a save), a FIFO or device
// is never opened for writing (a FIFO would block the window), and any other file is left as
// it is. A write that fails (a full disk, a size limit) is said once on stderr and ends the
// recording; the game plays on.
#include <string>

class TRecordingFile {
 public:
  // Every recording begins with this, so that a later session may replace it.
  static constexpr const char* kFirstLine =
      "# velmor session; replay with: velmor-run --script FILE";

  TRecordingFile() = default;
  ~TRecordingFile();
  TRecordingFile(const TRecordingFile&) = delete;
  TRecordingFile& operator=(const TRecordingFile&) = delete;

  // Opens and empties `path`, then writes kFirstLine. False, with one line on stderr naming
  // the file and why, when it is refused.
  bool open(const std::string& path);
  bool isOpen() const { return fd_ >= 0; }
  // Queued; written by flush().
  void line(const std::string& text);
  void flush();

 private:
  void stop(const std::string& why);

  std::string path_;
  std::string pending_;
  int fd_ = -1;
};
