#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
