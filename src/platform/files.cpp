/*
 * Turns backslashed game paths into host paths, and reads and writes files under them. Reads go
 * through openRegular, which hands over a descriptor and its size, and readAt, which fills the
 * buffer; the bool functions wrap those results for callers that need less detail. Writes go
 * through a temporary file and a rename. Failures leave their cause in errno, so fileReadText has
 * to be called before anything else can change it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

std::string base_folder;

std::string hostPath(const std::string& backslashed) {
  // One separator between names, whichever the parts were joined with.
  std::string s;
  s.reserve(backslashed.size());
  for (char c : backslashed) {
    if (c == '\\') c = '/';
    // A base ending in a slash joins cleanly: "/game/" + "\data\pic3.dat" gives
    // "/game/data/pic3.dat". Doubled separators at the very start shrink to one as well.
    if (c == '/' && !s.empty() && s.back() == '/') continue;
    s += c;
  }
  return s;
}

std::string gamePath(const std::string& base, const std::string& relative_backslashed) {
  return hostPath(base + relative_backslashed);
}

// stat follows links, so a link to a regular file counts as one here, unlike in isWritableTarget.
bool fileExists(const std::string& host_path) {
  struct stat st{};
  return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t fileSize(const std::string& host_path) {
  struct stat st{};
  if (::stat(host_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

namespace {

// Opens a regular file for reading. stat() first, so a FIFO or a device is never opened; then
// O_NONBLOCK in case one is swapped in, and fstat() on the descriptor decides.
TFileRead openRegular(const std::string& host_path, int& fd, uint64_t& size) {
  fd = -1;
  struct stat st{};
  if (::stat(host_path.c_str(), &st) != 0)
    return errno == ENOENT ? TFileRead::Missing : TFileRead::Failed;
  if (!S_ISREG(st.st_mode)) return TFileRead::NotRegular;
  // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
  // from becoming the controlling one.
  fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? TFileRead::Missing : TFileRead::Failed;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // The caller owns an open descriptor only when the result is Ok, and must then close it.
    fd = -1;
    return TFileRead::NotRegular;
  }
  size = static_cast<uint64_t>(st.st_size);
  return TFileRead::Ok;
}

// Reads n bytes at offset into out (already sized n); a file that shrank gives what it held.
bool readAt(int fd, uint64_t offset, std::vector<uint8_t>& out) {
  size_t done = 0;
  while (done < out.size()) {
    // pread may give fewer bytes than asked, so the loop goes on from `done` until the buffer is
    // full or the file ends. A read broken off by a signal is tried again.
    const ssize_t n =
        ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return true;
}

}  // namespace

TFileRead readFileBounded(const std::string& host_path, uint64_t max_bytes,
                          std::vector<uint8_t>& out) {
  out.clear();
  int fd = -1;
  uint64_t size = 0;
  if (const TFileRead r = openRegular(host_path, fd, size); r != TFileRead::Ok) return r;
  if (size > max_bytes) {
    ::close(fd);
    return TFileRead::TooLarge;
  }
  out.resize(static_cast<size_t>(size));
  const bool ok = readAt(fd, 0, out);
  ::close(fd);
  if (!ok) out.clear();
  return ok ? TFileRead::Ok : TFileRead::Failed;
}

TFileRead readFileSpan(const std::string& host_path, uint64_t offset, uint64_t size,
                       std::vector<uint8_t>& out) {
  out.clear();
  int fd = -1;
  uint64_t total = 0;
  if (const TFileRead r = openRegular(host_path, fd, total); r != TFileRead::Ok) return r;
  // A range past the end is cut, not refused: with 100 bytes in the file, offset 90 and size 20
  // give 10 bytes, and offset 100 gives Ok with none. Comparing first keeps the unsigned
  // subtraction from wrapping.
  const uint64_t avail = offset < total ? total - offset : 0;
  out.resize(static_cast<size_t>(size < avail ? size : avail));
  const bool ok = readAt(fd, offset, out);
  ::close(fd);
  if (!ok) out.clear();
  return ok ? TFileRead::Ok : TFileRead::Failed;
}

std::string fileReadText(TFileRead result, uint64_t max_bytes) {
  switch (result) {
    case TFileRead::Ok:
      return "read";
    case TFileRead::Missing:
      return "no such file";
    case TFileRead::NotRegular:
      return "not a regular file";
    case TFileRead::TooLarge:
      return "larger than the " + std::to_string(max_bytes) + " bytes its format allows";
    case TFileRead::Failed:
      break;
  }
  // Only Failed gets here, and errno must still be the one the failed read left.
  return std::string("cannot be read: ") + std::strerror(errno);
}

bool readInputFile(const std::string& host_path, uint64_t max_bytes, std::vector<uint8_t>& out,
                   std::string& error) {
  const TFileRead read = readFileBounded(host_path, max_bytes, out);
  if (read != TFileRead::Ok) {
    error = host_path + ": " + fileReadText(read, max_bytes);
    return false;
  }
  // An empty file is Ok for readFileBounded, so the tools' lower bound of one byte is checked
  // here.
  if (out.empty()) {
    error = host_path + ": the file is empty";
    return false;
  }
  return true;
}

bool readWholeFile(const std::string& host_path, std::vector<uint8_t>& out) {
  return readFileBounded(host_path, kAnyFileLimit, out) == TFileRead::Ok;
}

bool readFileRange(const std::string& host_path, uint64_t offset, uint64_t size,
                   std::vector<uint8_t>& out) {
  return readFileSpan(host_path, offset, size, out) == TFileRead::Ok;
}

bool isWritableTarget(const std::string& host_path, std::string* why) {
  struct stat st{};
  // lstat looks at the link itself, so a link is refused even when it points to a regular file or
  // to nothing.
  if (::lstat(host_path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    if (why) *why = host_path + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISREG(st.st_mode)) return true;
  if (why) *why = host_path + ": not a regular file; refusing to replace it";
  return false;
}

namespace {

// SIGXFSZ ignored for the length of one write, then put back as it was.
class TFileSizeSignalGuard {
 public:
  // A signal's handling belongs to the whole process, so the old action is kept for the destructor
  // to put back. If it could not be changed, saved_ stays false and nothing is restored.
  TFileSizeSignalGuard() {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
  }
  ~TFileSizeSignalGuard() {
    if (saved_) ::sigaction(SIGXFSZ, &old_, nullptr);
  }
  // A copy would put the old action back a second time, perhaps while the other guard is still
  // needed.
  TFileSizeSignalGuard(const TFileSizeSignalGuard&) = delete;
  TFileSizeSignalGuard& operator=(const TFileSizeSignalGuard&) = delete;

 private:
  struct sigaction old_{};
  bool saved_ = false;
};

}  // namespace

// Unlike the guard, this stays in force for the rest of the run.
void ignoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

bool writeFileAtomic(const std::string& host_path, const std::vector<uint8_t>& bytes,
                     std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  if (!isWritableTarget(host_path, error)) return false;
  const TFileSizeSignalGuard no_size_signal;
  // The temporary file sits beside the target because rename works only within one file system.
  // mkstemp fills in the X's in place, so tmpl then holds the real name.
  std::string tmpl = host_path + ".tmpXXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail("cannot create a temporary file beside " + host_path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      // close and unlink may change errno, so the cause is kept and put back for fail to report.
      const int e = errno;
      ::close(fd);
      ::unlink(tmpl.c_str());
      errno = e;
      return fail("cannot write " + tmpl);
    }
    // write may take only part of the bytes; the next turn sends the rest.
    done += static_cast<size_t>(w);
  }
  // The data must be on disk before the rename, or a crash could leave the new name on missing
  // contents. mkstemp creates the file for its owner only, so the mode is widened to 0644.
  if (::fsync(fd) != 0 || ::fchmod(fd, 0644) != 0) {
    const int e = errno;
    ::close(fd);
    ::unlink(tmpl.c_str());
    errno = e;
    return fail("cannot flush " + tmpl);
  }
  // close can report a late write error, so it is checked before the old file is replaced. The
  // descriptor is not closed again after a failure.
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(tmpl.c_str());
    errno = e;
    return fail("cannot close " + tmpl);
  }
  // The switch is a single step: another reader finds either the old file or the complete new one.
  if (::rename(tmpl.c_str(), host_path.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmpl.c_str());
    errno = e;
    return fail("cannot replace " + host_path);
  }
  return true;
}

std::string currentFolder() {
  std::string buf(4096, '\0');
  // A path that does not fit the buffer fails like any other error, and "." still names the
  // current folder.
  if (::getcwd(buf.data(), buf.size()) == nullptr) return ".";
  buf.resize(std::strlen(buf.c_str()));
  return buf;
}
