#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("velmor_files_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "three", std::ios::binary) << "abc";
    std::ofstream(dir_ / "empty", std::ios::binary);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string at(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

// A folder opens for reading like a file, and its end lies at an absurd offset: reading one in
// whole must fail, never try to allocate that much.
TEST_F(Files, ReadWholeFileTakesOnlyRegularFiles) {
  struct TCase {
    const char* name;
    bool ok;
    size_t size;
  };
  for (const TCase& c : {TCase{"three", true, 3}, TCase{"empty", true, 0},
                         TCase{"folder", false, 0}, TCase{"missing", false, 0}}) {
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_EQ(readWholeFile(at(c.name), bytes), c.ok) << c.name;
    EXPECT_EQ(bytes.size(), c.size) << c.name;
  }
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(at("three"), bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
}

// Every kind of thing that can sit where a data file should: only regular files are read, and
// a file larger than the caller's limit is refused before any memory is taken for it (a
// sparse 200 GB file would otherwise be allocated whole).
class BoundedRead : public Files {
 protected:
  void SetUp() override {
    Files::SetUp();
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
    std::filesystem::create_symlink(at("three"), at("link"));
    std::filesystem::create_symlink(at("gone"), at("dangling"));
    std::filesystem::resize_file(at("three"), 3);
    std::ofstream(at("sparse"), std::ios::binary);
    std::filesystem::resize_file(at("sparse"), uint64_t{200} << 30);
  }
};

TEST_F(BoundedRead, TakesOnlyRegularFilesWithinTheLimit) {
  struct TCase {
    std::string path;
    uint64_t limit;
    TFileRead result;
    size_t size;
  };
  const TCase cases[] = {
      {at("three"), 3, TFileRead::Ok, 3},
      {at("three"), 2, TFileRead::TooLarge, 0},
      {at("empty"), 0, TFileRead::Ok, 0},
      {at("link"), 3, TFileRead::Ok, 3},
      {at("dangling"), 3, TFileRead::Missing, 0},
      {at("missing"), 3, TFileRead::Missing, 0},
      {at("folder"), 3, TFileRead::NotRegular, 0},
      {at("fifo"), 3, TFileRead::NotRegular, 0},   // would block without a writer
      {"/dev/zero", 3, TFileRead::NotRegular, 0},  // would never end
      {at("sparse"), 6016, TFileRead::TooLarge, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_EQ(readFileBounded(c.path, c.limit, bytes), c.result);
    EXPECT_EQ(bytes.size(), c.size);
    bytes = {1, 2};
    // A span reads a slice of a regular file whatever its size; the caller's size is the cap.
    const TFileRead span = readFileSpan(c.path, 1, 2, bytes);
    EXPECT_EQ(span, c.result == TFileRead::TooLarge ? TFileRead::Ok : c.result);
  }
  std::vector<uint8_t> bytes;
  ASSERT_EQ(readFileSpan(at("sparse"), uint64_t{100} << 30, 4, bytes), TFileRead::Ok);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(BoundedRead, ToolInputsMustHoldSomething) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(readInputFile(at("three"), 10, bytes, error));
  for (const char* name : {"empty", "fifo", "folder", "missing", "sparse"}) {
    SCOPED_TRACE(name);
    error.clear();
    EXPECT_FALSE(readInputFile(at(name), 10, bytes, error));
    EXPECT_EQ(error.rfind(at(name) + ": ", 0), 0u) << error;
  }
}

// Output goes only to a new file or over a regular one; whatever else the target is stays.
TEST_F(BoundedRead, WritersLeaveAnythingButARegularFileAlone) {
  EXPECT_TRUE(writeFileAtomic(at("three"), {'x'}));
  EXPECT_TRUE(writeFileAtomic(at("new"), {'y'}));
  for (const char* name : {"fifo", "folder", "link", "dangling"}) {
    SCOPED_TRACE(name);
    std::string error;
    const auto before = std::filesystem::symlink_status(at(name)).type();
    EXPECT_FALSE(writeFileAtomic(at(name), {'z'}, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::symlink_status(at(name)).type(), before);
  }
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(at("three"), bytes));
  EXPECT_EQ(bytes, std::vector<uint8_t>{'x'});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            8);  // no temporary file left behind
}

// Under a file-size limit the write fails as any other write does: the process lives on and
// the old file stays.
TEST_F(BoundedRead, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = writeFileAtomic(at("three"), std::vector<uint8_t>(6016, 7), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(readWholeFile(at("three"), bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
}

TEST(HostPaths, UseOneSeparator) {
  EXPECT_EQ(gamePath("/games/velmor/", "\\data\\base.adv"), "/games/velmor/data/base.adv");
  EXPECT_EQ(hostPath("/games//velmor\\\\data\\pic3.dat"), "/games/velmor/data/pic3.dat");
}

}  // namespace
