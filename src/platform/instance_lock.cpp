#include "platform/instance_lock.h"
#include "platform/instance_lock_exit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

// The one request a second copy may send. Anything else is dropped.
constexpr std::string_view kRaiseRequest = "velmor raise\n";
// A connection that has not sent its request by then is dropped, and no more than this many
// wait at once, so a stray client can neither hold a slot forever nor pile up descriptors.
constexpr long long kPendingTimeoutMs = 2000;
constexpr size_t kMaxPending = 8;

// What releaseInstanceLocksForExit() needs, kept where an error handler can read it without
// touching the heap: one lock a process in practice.
struct TExitRelease {
  int lock_fd = -1;
  char socket_path[sizeof(sockaddr_un::sun_path)] = {};
};
TExitRelease exit_release;

void noteForExit(int lock_fd, const std::string& socket_path, bool listening) {
  exit_release.lock_fd = lock_fd;
  exit_release.socket_path[0] = '\0';
  if (listening && socket_path.size() < sizeof(exit_release.socket_path))
    std::memcpy(exit_release.socket_path, socket_path.c_str(), socket_path.size() + 1);
}

std::vector<TInstanceLock*>& heldLocks() {
  static std::vector<TInstanceLock*> locks;
  return locks;
}

long long monotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool validName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// A folder only we can enter: a real folder (not a link), owned by us, closed to others.
bool privateFolder(const std::string& path, bool follow_links) {
  struct stat st {};
  const int rc = follow_links ? stat(path.c_str(), &st) : lstat(path.c_str(), &st);
  return rc == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool socketAddress(const std::string& path, sockaddr_un& addr) {
  addr = {};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof(addr.sun_path)) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// The listening end; -1 when it cannot be set up. Only the lock holder calls this, so a socket
// file left behind by a copy that died is ours to replace.
int listenOn(const std::string& path) {
  sockaddr_un addr;
  if (!socketAddress(path, addr)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  unlink(path.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0 ||
      chmod(path.c_str(), 0600) != 0 || listen(fd, static_cast<int>(kMaxPending)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string runtimeFolder(std::string* error) {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg != nullptr && xdg[0] == '/' && privateFolder(xdg, true)) return xdg;

  const std::string own = "/tmp/velmor-" + std::to_string(geteuid());
  if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = errnoText("cannot create " + own);
    return {};
  }
  if (!privateFolder(own, false)) {
    if (error) *error = own + " is not a private folder of this user";
    return {};
  }
  return own;
}

TInstanceLock::TInstanceLock(int lock_fd, int listen_fd, std::string socket_path)
    : lock_fd_(lock_fd), listen_fd_(listen_fd), socket_path_(std::move(socket_path)) {
  heldLocks().push_back(this);
  noteForExit(lock_fd_, socket_path_, listen_fd_ >= 0);
}

TInstanceLock::~TInstanceLock() {
  auto& held = heldLocks();
  held.erase(std::remove(held.begin(), held.end(), this), held.end());
  if (exit_release.lock_fd == lock_fd_) noteForExit(-1, {}, false);
  for (const TPending& p : pending_) close(p.fd);
  if (listen_fd_ >= 0) {
    close(listen_fd_);
    unlink(socket_path_.c_str());
  }
  // The lock file stays: removing it would let a third copy lock a fresh file while a second
  // one still holds the old one open.
  close(lock_fd_);
}

TInstanceLockAttempt TInstanceLock::acquire(const std::string& name) {
  TInstanceLockAttempt attempt;
  const std::string folder = runtimeFolder(&attempt.error);
  if (folder.empty()) return attempt;
  return acquireIn(folder, name);
}

TInstanceLockAttempt TInstanceLock::acquireIn(const std::string& folder, const std::string& name) {
  TInstanceLockAttempt attempt;
  if (!validName(name)) {
    attempt.error = "bad lock name \"" + name + "\"";
    return attempt;
  }
  const std::string lock_path = folder + "/" + name + ".lock";
  const int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    attempt.error = errnoText("cannot open " + lock_path);
    return attempt;
  }
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const bool taken = errno == EWOULDBLOCK;
    attempt.error = taken ? std::string() : errnoText("cannot lock " + lock_path);
    close(fd);
    attempt.status =
        taken ? TInstanceLockAttempt::Status::HeldElsewhere : TInstanceLockAttempt::Status::Error;
    return attempt;
  }
  const std::string socket_path = folder + "/" + name + ".sock";
  attempt.lock.reset(new TInstanceLock(fd, listenOn(socket_path), socket_path));
  attempt.status = TInstanceLockAttempt::Status::Held;
  return attempt;
}

bool TInstanceLock::requestRaise(const std::string& name) {
  const std::string folder = runtimeFolder();
  return !folder.empty() && requestRaiseIn(folder, name);
}

bool TInstanceLock::requestRaiseIn(const std::string& folder, const std::string& name) {
  sockaddr_un addr;
  if (!validName(name) || !socketAddress(folder + "/" + name + ".sock", addr)) return false;
  // Non-blocking throughout: a holder that hangs must not hang the second copy too.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool sent = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
  if (sent) {
    const ssize_t n = send(fd, kRaiseRequest.data(), kRaiseRequest.size(), MSG_NOSIGNAL);
    sent = n == static_cast<ssize_t>(kRaiseRequest.size());
  }
  close(fd);
  return sent;
}

int TInstanceLock::readRequest(TPending& p) {
  char buf[32];
  for (;;) {
    // Never read past the request, so a longer message is caught as one that does not match.
    const size_t want = std::min(sizeof(buf), kRaiseRequest.size() + 1 - p.bytes.size());
    const ssize_t n = recv(p.fd, buf, want, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (n <= 0) return -1;
    p.bytes.append(buf, static_cast<size_t>(n));
    if (kRaiseRequest.substr(0, p.bytes.size()) != p.bytes) return -1;
    if (p.bytes.size() == kRaiseRequest.size()) return 1;
  }
}

bool TInstanceLock::pollRaiseRequest() {
  if (listen_fd_ < 0) return false;
  const long long now = monotonicMs();
  for (;;) {
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      break;
    }
    ucred cred{};
    socklen_t len = sizeof(cred);
    const bool same_user = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
                           len == sizeof(cred) && cred.uid == geteuid();
    if (!same_user || pending_.size() >= kMaxPending) {
      close(fd);
      continue;
    }
    pending_.push_back({fd, now, {}});
  }

  bool raise = false;
  for (size_t i = 0; i < pending_.size();) {
    TPending& p = pending_[i];
    int verdict = readRequest(p);
    if (verdict == 0 && now - p.accepted_ms > kPendingTimeoutMs) verdict = -1;
    if (verdict == 0) {
      ++i;
      continue;
    }
    raise = raise || verdict == 1;
    close(p.fd);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return raise;
}

bool pollInstanceRaiseRequest() {
  bool raise = false;
  for (TInstanceLock* lock : heldLocks()) raise = lock->pollRaiseRequest() || raise;
  return raise;
}

void releaseInstanceLocksForExit() {
  if (exit_release.socket_path[0] != '\0') unlink(exit_release.socket_path);
  if (exit_release.lock_fd >= 0) close(exit_release.lock_fd);
  exit_release.socket_path[0] = '\0';
  exit_release.lock_fd = -1;
}
