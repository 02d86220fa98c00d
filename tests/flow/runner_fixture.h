#pragma once
// A scratch game folder beside the built game's data, for runs of the runner and of the game
// itself; and small readers of what the runs leave there (dumps, screenshots).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "platform/files.h"
#include "tools/png_check.h"

class RunFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("velmor_run_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data", dir / "data");
  }
  void TearDown() override {
    if (!dir.empty() && !HasFailure()) std::filesystem::remove_all(dir);
  }

  static std::string scriptPath(const std::string& name) {
    // The fixtures folder need not exist: its parent is this test folder.
    return (std::filesystem::path(VELMOR_TEST_FIXTURES).parent_path() / "scripts" / name).string();
  }

  // Runs a runner script with the folder as game folder and output folder; the exit code.
  int runScript(const std::string& name, std::string* output = nullptr) {
    const std::string cmd = "cd '" + dir.string() + "' && '" + VELMOR_RUN_BIN + "' --script '" +
                            scriptPath(name) + "' --game-dir . 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return -1;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = ::pclose(p);
    if (output) *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string text(const std::string& file) const {
    std::vector<uint8_t> bytes;
    readWholeFile((dir / file).string(), bytes);
    return std::string(bytes.begin(), bytes.end());
  }

  TDecodedPng shot(const std::string& file) const {
    std::vector<uint8_t> bytes;
    if (!readWholeFile((dir / file).string(), bytes)) return {};
    return decodePng(bytes);
  }

  std::filesystem::path dir;
};

// The number that follows `"key":` in json (the first element of a list), after the first
// `"section":` (the whole text when section is empty); INT64_MIN when missing.
inline int64_t jsonNumber(const std::string& json, const std::string& section,
                          const std::string& key) {
  size_t at = section.empty() ? 0 : json.find("\"" + section + "\":");
  if (at == std::string::npos) return INT64_MIN;
  at = json.find("\"" + key + "\":", at);
  if (at == std::string::npos) return INT64_MIN;
  at += key.size() + 3;
  if (at < json.size() && json[at] == '[') ++at;
  const std::string rest = json.substr(at, 24);
  if (rest.empty() || (rest[0] != '-' && (rest[0] < '0' || rest[0] > '9'))) return INT64_MIN;
  return std::stoll(rest);
}

inline TColor pixelOf(const TDecodedPng& png, int32_t x, int32_t y) {
  const size_t i = (static_cast<size_t>(y) * png.width + static_cast<size_t>(x)) * 3;
  return {png.rgb[i], png.rgb[i + 1], png.rgb[i + 2]};
}
