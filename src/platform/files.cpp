#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

std::string base_folder;

std::string hostPath(const std::string& backslashed) {
  std::string s = backslashed;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::string gamePath(const std::string& base, const std::string& relative_backslashed) {
  return base + hostPath(relative_backslashed);
}

bool fileExists(const std::string& host_path) {
  struct stat st{};
  return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t fileSize(const std::string& host_path) {
  struct stat st{};
  if (::stat(host_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool readWholeFile(const std::string& host_path, std::vector<uint8_t>& out) {
  out.clear();
  // Only a regular file: a folder opens for reading too, and its "size" is no size at all.
  const int fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  bool ok = true;
  while (done < out.size()) {
    const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;  // a file that shrank while read gives what it still held
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  if (!ok) out.clear();
  return ok;
}

bool readFileRange(const std::string& host_path, uint64_t offset, uint64_t size,
                   std::vector<uint8_t>& out) {
  out.clear();
  const int64_t total = fileSize(host_path);
  if (total < 0) return false;
  if (offset >= static_cast<uint64_t>(total)) return true;
  const uint64_t avail = static_cast<uint64_t>(total) - offset;
  const uint64_t n = size < avail ? size : avail;
  std::ifstream in(host_path, std::ios::binary);
  if (!in) return false;
  in.seekg(static_cast<std::streamoff>(offset));
  out.resize(static_cast<size_t>(n));
  if (n > 0) in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
  out.resize(static_cast<size_t>(in.gcount()));
  return true;
}

bool writeFileAtomic(const std::string& host_path, const std::vector<uint8_t>& bytes,
                     std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  std::string tmpl = host_path + ".tmpXXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail("cannot create a temporary file beside " + host_path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      ::unlink(tmpl.c_str());
      errno = e;
      return fail("cannot write " + tmpl);
    }
    done += static_cast<size_t>(w);
  }
  if (::fsync(fd) != 0 || ::fchmod(fd, 0644) != 0) {
    const int e = errno;
    ::close(fd);
    ::unlink(tmpl.c_str());
    errno = e;
    return fail("cannot flush " + tmpl);
  }
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(tmpl.c_str());
    errno = e;
    return fail("cannot close " + tmpl);
  }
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
  if (::getcwd(buf.data(), buf.size()) == nullptr) return ".";
  buf.resize(std::strlen(buf.c_str()));
  return buf;
}
