/*
 * Checks that one holder at a time gets the lock in a folder, and that a second copy can ask the
 * holder to raise its window over a Unix socket in the same folder. acquireIn returns a status
 * and, when Held, a lock object that keeps the hold until it is destroyed. requestRaiseIn sends
 * the request, and the holder picks it up with pollRaiseRequest or through the platform's
 * pollEvent. Client and holder share one thread in most of these tests, because a sent request
 * waits in the socket until it is polled.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backends/headless/headless_platform.h"

namespace {

using Status = TInstanceLockAttempt::Status;

class InstanceLock : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/velmor-lock-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    folder_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A raw client that sends whatever it is given, as a stray program would.
  int connectRaw() const {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = folder_ + "/velmorexe.sock";
    // sun_path is a small fixed array, 108 bytes on Linux; this path takes 43 characters.
    std::strcpy(addr.sun_path, path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
      close(fd);
      return -1;
    }
    return fd;
  }
  void sendRaw(int fd, const std::string& bytes) const {
    // With MSG_NOSIGNAL a peer that has hung up makes send fail, where SIGPIPE would otherwise end
    // the test process.
    ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }

  std::string folder_;
};

TEST_F(InstanceLock, SecondTakerFindsItHeldUntilTheHolderEnds) {
  TInstanceLockAttempt first = TInstanceLock::acquireIn(folder_, "velmorexe");
  ASSERT_EQ(first.status, Status::Held) << first.error;
  ASSERT_TRUE(first.lock->listening());

  // Another open of the lock file in this process, and another process, both find it taken.
  EXPECT_EQ(TInstanceLock::acquireIn(folder_, "velmorexe").status, Status::HeldElsewhere);
  // The child inherits the holder's descriptors, but acquireIn makes its own attempt there and
  // must still be refused.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const Status s = TInstanceLock::acquireIn(folder_, "velmorexe").status;
    // The exit code carries the child's verdict to the parent. _exit skips destructors and exit
    // handlers, so the child's copy of `first` is never torn down and the test framework does not
    // finish twice.
    _exit(s == Status::HeldElsewhere ? 0 : 1);
  }
  int wstatus = 0;
  ASSERT_EQ(waitpid(child, &wstatus, 0), child);
  EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);

  // Once the holder ends the next copy takes it, over the lock file left behind.
  first.lock.reset();
  TInstanceLockAttempt again = TInstanceLock::acquireIn(folder_, "velmorexe");
  EXPECT_EQ(again.status, Status::Held);
  EXPECT_TRUE(again.lock->listening());
}

TEST_F(InstanceLock, RaiseRequestArrivesAsRaiseEvent) {
  TInstanceLockAttempt held = TInstanceLock::acquireIn(folder_, "velmorexe");
  ASSERT_EQ(held.status, Status::Held) << held.error;
  // Nothing hands the lock to the platform: pollEvent finds the one this process holds by itself.
  THeadlessPlatform platform;
  TPlatformEvent ev;
  EXPECT_FALSE(platform.pollEvent(ev));

  ASSERT_TRUE(TInstanceLock::requestRaiseIn(folder_, "velmorexe"));
  ASSERT_TRUE(platform.pollEvent(ev));
  EXPECT_EQ(ev.kind, TPlatformEvent::Kind::Raise);
  EXPECT_FALSE(platform.pollEvent(ev));  // one request, one event
}

TEST_F(InstanceLock, RequestSplitOverTwoWritesStillCounts) {
  TInstanceLockAttempt held = TInstanceLock::acquireIn(folder_, "velmorexe");
  ASSERT_EQ(held.status, Status::Held);
  const int fd = connectRaw();
  ASSERT_GE(fd, 0);
  sendRaw(fd, "velmor ");
  // Half a request is not an answer yet, but its bytes must be remembered until the rest arrives
  // on the same connection.
  EXPECT_FALSE(held.lock->pollRaiseRequest());
  sendRaw(fd, "raise\n");
  EXPECT_TRUE(held.lock->pollRaiseRequest());
  close(fd);
}

TEST_F(InstanceLock, AnythingButTheRequestIsIgnored) {
  TInstanceLockAttempt held = TInstanceLock::acquireIn(folder_, "velmorexe");
  ASSERT_EQ(held.status, Status::Held);
  // The whole message has to match, so a full request followed by more text fails as well. The
  // last case gives its length, 12 + 1 + 1 = 14, because a plain C string would stop at the zero
  // byte.
  const std::optional<std::string> cases[] = {
      std::nullopt,  // connect and hang up
      "hello\n",
      "velmor",  // cut short
      "velmor raise\nand more",
      "VELMOR RAISE\n",
      std::string("velmor raise\0\n", 14),
  };
  for (const auto& bytes : cases) {
    const int fd = connectRaw();
    ASSERT_GE(fd, 0);
    if (bytes) sendRaw(fd, *bytes);
    // Hanging up before the poll means that everything the client will ever send is already there
    // to be read.
    close(fd);
    EXPECT_FALSE(held.lock->pollRaiseRequest()) << (bytes ? *bytes : "(nothing)");
  }
  // The listener still answers a proper request afterwards.
  ASSERT_TRUE(TInstanceLock::requestRaiseIn(folder_, "velmorexe"));
  EXPECT_TRUE(held.lock->pollRaiseRequest());
}

TEST_F(InstanceLock, NoHolderAndBadNames) {
  EXPECT_FALSE(TInstanceLock::requestRaiseIn(folder_, "velmorexe"));
  // The name becomes part of file names in the folder, so an empty name, a slash or a space is
  // refused with an error text.
  for (const char* name : {"", "../velmorexe", "a/b", "velmor exe"}) {
    const TInstanceLockAttempt a = TInstanceLock::acquireIn(folder_, name);
    EXPECT_EQ(a.status, Status::Error) << name;
    EXPECT_FALSE(a.error.empty());
    EXPECT_FALSE(TInstanceLock::requestRaiseIn(folder_, name));
  }
  const TInstanceLockAttempt missing = TInstanceLock::acquireIn(folder_ + "/none", "velmorexe");
  EXPECT_EQ(missing.status, Status::Error);
  EXPECT_NE(missing.error.find("none"), std::string::npos) << missing.error;
}

TEST_F(InstanceLock, RuntimeFolderTakesOnlyAPrivateXdgFolder) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied because the setenv calls below may invalidate the pointer getenv returned.
  const std::string saved_value = saved ? saved : "";
  const std::string fallback = "/tmp/velmor-" + std::to_string(geteuid());
  const std::string open_folder = folder_ + "/open";
  ASSERT_EQ(mkdir(open_folder.c_str(), 0700), 0);
  // mkdir's mode is reduced by the umask, so chmod is needed to make the folder really writable by
  // others.
  ASSERT_EQ(chmod(open_folder.c_str(), 0777), 0);

  struct TCase {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const TCase cases[] = {
      {folder_, folder_},             // mkdtemp makes it 0700
      {open_folder, fallback},        // others may write there
      {"relative/path", fallback},    // not absolute
      {folder_ + "/none", fallback},  // missing
      {std::nullopt, fallback},
  };
  for (const TCase& c : cases) {
    if (c.xdg) {
      setenv("XDG_RUNTIME_DIR", c.xdg->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    std::string error;
    EXPECT_EQ(runtimeFolder(&error), c.expected) << (c.xdg ? *c.xdg : "(unset)") << error;
  }
  struct stat st {};
  // lstat does not follow links, so a symbolic link at this path would fail the folder check.
  ASSERT_EQ(lstat(fallback.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // The environment is shared by the whole process, so the variable goes back to its old value, or
  // to unset if it had none.
  if (saved) {
    setenv("XDG_RUNTIME_DIR", saved_value.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace
