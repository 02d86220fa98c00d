// Where a session recording may go: never through a link, never into a FIFO or device, never
// over a file that is not an earlier recording; a failed write is said once.
#include "platform/recording_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RecordingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time out of each other's
    // folders.
    dir = std::filesystem::temp_directory_path() /
          ("velmor-recording-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would otherwise bring its files into
    // this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(RecordingFileTest, WhatIsNoRecordingIsRefusedByNameAndLeftAsItWas) {
  const std::string save_bytes(6016, 'S');
  std::ofstream(dir / "save0.dat", std::ios::binary) << save_bytes;
  std::filesystem::create_symlink(dir / "save0.dat", dir / "link.txt");
  std::ofstream(dir / "notes.txt") << "my notes\n";
  // Nobody reads this FIFO, so a plain blocking open for writing would hang here instead of
  // failing.
  ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
  std::filesystem::create_directories(dir / "folder");
  std::ofstream(dir / "sparse.txt").close();
  // 200 GiB in size but with no data written, so it reads as zeros. The 64-bit type is needed
  // because 200 << 30 overflows a 32-bit int.
  std::filesystem::resize_file(dir / "sparse.txt", uint64_t{200} << 30);
  struct TCase {
    std::string path, why;
  };
  // /dev/full can be opened and fails only when written to, so its refusal has to come from the
  // file's type.
  const TCase cases[] = {
      {(dir / "link.txt").string(), "a symbolic link; not following it"},
      {(dir / "fifo.txt").string(), "not a regular file"},
      {"/dev/full", "not a regular file"},
      {(dir / "folder").string(), "not a regular file"},
      {(dir / "notes.txt").string(), "holds something other than a session recording"},
      {(dir / "sparse.txt").string(), "holds something other than a session recording"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    testing::internal::CaptureStderr();
    TRecordingFile f;
    EXPECT_FALSE(f.open(c.path));
    // Recording into a refused file must stay silent: the count below allows one line of stderr
    // for open, line and flush together.
    f.line("seed 1");
    f.flush();
    const std::string err = testing::internal::GetCapturedStderr();
    // Position 0 makes this a prefix check, so the message may go on after the reason.
    EXPECT_EQ(err.find("velmor: not recording into " + c.path + ": " + c.why), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_EQ(contents(dir / "save0.dat"), save_bytes);
  EXPECT_EQ(contents(dir / "notes.txt"), "my notes\n");
  EXPECT_EQ(std::filesystem::file_size(dir / "sparse.txt"), uint64_t{200} << 30);
}

TEST_F(RecordingFileTest, ANewFileOrAnEarlierRecordingIsWrittenLineByLine) {
  const std::filesystem::path p = dir / "session.txt";
  {
    TRecordingFile f;
    ASSERT_TRUE(f.open(p.string()));
    f.line("seed 1");
    f.line("click 1 2 left");
    f.flush();
    // Written as it goes: a crash now keeps these lines.
    EXPECT_EQ(contents(p), std::string(TRecordingFile::kFirstLine) + "\nseed 1\nclick 1 2 left\n");
  }
  // The first recording's object is gone by now, and reopening its file starts afresh: "seed 1"
  // must not survive.
  TRecordingFile again;
  ASSERT_TRUE(again.open(p.string()));
  again.line("seed 2");
  again.flush();
  EXPECT_EQ(contents(p), std::string(TRecordingFile::kFirstLine) + "\nseed 2\n");
}

TEST_F(RecordingFileTest, AWriteThatFailsIsSaidOnceAndEndsTheRecording) {
  ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const std::filesystem::path p = dir / "session.txt";
  testing::internal::CaptureStderr();
  {
    TRecordingFile f;
    ASSERT_TRUE(f.open(p.string()));
    struct rlimit small = old;
    small.rlim_cur = 400;  // room for the captured stderr, not for the recording
    // The limit holds for the whole process. With SIGXFSZ ignored, a write past it fails with
    // EFBIG instead of ending the test.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 50 lines of 11 bytes make 550, past the 400 allowed, so later passes run after the failure.
    for (int i = 0; i < 50; ++i) {
      f.line("wait-ms 10");
      f.flush();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
  }
  // Read after the recording is destroyed, so a second message from its destructor would show too.
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "velmor: the recording into " + p.string() + " stopped: File too large\n");
  EXPECT_LE(std::filesystem::file_size(p), 400u);
}

}  // namespace
