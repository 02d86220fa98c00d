#include "platform/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Why `path` may not be recorded into, or empty when it may; fd is the opened file.
std::string openForRecording(const std::string& path, int& fd) {
  fd = -1;
  struct stat st {};
  // lstat first: a device or FIFO is refused before it is opened at all.
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) return "a symbolic link; not following it";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
  }
  fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  // What was opened decides, in case the name was swapped since the lstat.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return "not a regular file";
  if (st.st_size > 0) {
    const std::string first = TRecordingFile::kFirstLine;
    std::string head(first.size(), '\0');
    if (::pread(fd, head.data(), head.size(), 0) != static_cast<ssize_t>(head.size()) ||
        head != first)
      return "holds something other than a session recording; not replacing it";
  }
  if (::ftruncate(fd, 0) != 0) return std::strerror(errno);
  return {};
}

}  // namespace

TRecordingFile::~TRecordingFile() {
  flush();
  if (fd_ >= 0) ::close(fd_);
}

bool TRecordingFile::open(const std::string& path) {
  path_ = path;
  int fd = -1;
  const std::string why = openForRecording(path, fd);
  if (!why.empty()) {
    if (fd >= 0) ::close(fd);
    std::fprintf(stderr, "velmor: not recording into %s: %s\n", path.c_str(), why.c_str());
    return false;
  }
  fd_ = fd;
  line(kFirstLine);
  return true;
}

void TRecordingFile::line(const std::string& text) {
  if (fd_ < 0) return;
  pending_ += text;
  pending_ += '\n';
}

void TRecordingFile::flush() {
  size_t done = 0;
  while (fd_ >= 0 && done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      stop(n < 0 ? std::strerror(errno) : "nothing was written");
      break;
    }
    done += static_cast<size_t>(n);
  }
  pending_.clear();
}

void TRecordingFile::stop(const std::string& why) {
  std::fprintf(stderr, "velmor: the recording into %s stopped: %s\n", path_.c_str(), why.c_str());
  ::close(fd_);
  fd_ = -1;
}
