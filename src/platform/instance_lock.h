#pragma once
// Only one copy of the game runs at a time. The running copy holds an exclusive lock on a file
// in the user's runtime folder for its whole life and listens on a local socket beside it; a
// second copy finds the lock taken and asks the running copy, over that socket, to come to
// the front. Everything here is non-blocking and runs on the game's one thread: the held lock
// is polled from the backends' pollEvent, which turns a raise request into Kind::Raise.
#include <memory>
#include <string>
#include <vector>

class TInstanceLock;

struct TInstanceLockAttempt {
  enum class Status {
    Held,           // this process now holds the lock (see `lock`)
    HeldElsewhere,  // another copy holds it
    Error,          // no usable runtime folder, or the lock file could not be opened
  };
  Status status = Status::Error;
  std::unique_ptr<TInstanceLock> lock;  // set when Held; keep it for the process's life
  std::string error;                    // why, when Error
};

class TInstanceLock {
 public:
  // `name` may hold letters, digits, '-' and '_' only: it names files in the folder.
  // The lock file is <folder>/<name>.lock, the socket <folder>/<name>.sock.
  static TInstanceLockAttempt acquire(const std::string& name);
  static TInstanceLockAttempt acquireIn(const std::string& folder, const std::string& name);

  // The second copy's side: asks the holder to raise its window. False when nobody listens.
  static bool requestRaise(const std::string& name);
  static bool requestRaiseIn(const std::string& folder, const std::string& name);

  ~TInstanceLock();
  TInstanceLock(const TInstanceLock&) = delete;
  TInstanceLock& operator=(const TInstanceLock&) = delete;

  // Accepts pending connections and reads their requests. True when at least one well-formed
  // raise request from a process of the same user arrived since the last call. Anything else
  // is dropped without an answer.
  bool pollRaiseRequest();
  // False when the socket could not be set up (the lock itself still holds).
  bool listening() const { return listen_fd_ >= 0; }

 private:
  TInstanceLock(int lock_fd, int listen_fd, std::string socket_path);

  struct TPending {
    int fd;
    long long accepted_ms;
    std::string bytes;
  };
  // 1: a valid request, 0: still waiting for bytes, -1: drop it.
  int readRequest(TPending& p);

  int lock_fd_ = -1;
  int listen_fd_ = -1;
  std::string socket_path_;
  std::vector<TPending> pending_;
};

// The user's runtime folder: $XDG_RUNTIME_DIR when it is an absolute path to a folder of ours,
// else /tmp/velmor-<uid>, created with mode 0700 and refused unless it is a real folder owned
// by the user and closed to others. Empty with `error` set when neither is usable.
std::string runtimeFolder(std::string* error = nullptr);

// The backends call this from pollEvent: true when the lock this process holds (if any) has
// received a raise request.
bool pollInstanceRaiseRequest();
