#pragma once
// Shared by the pack, blend and text tests: a fresh headless platform per test, a scratch
// folder, and small pictures built in code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/platform.h"

class THeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<THeadlessPlatform>();
    headless = p.get();
    installPlatform(std::move(p));
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : headless->messages()) out.push_back(m.text_utf8);
    return out;
  }
  THeadlessPlatform* headless = nullptr;
};

// A folder under the system's temporary folder, removed with the object.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmor-gfx-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline TPicture solidPicture(int32_t w, int32_t h, TColor c) {
  TPicture p(w, h);
  p.fill({0, 0, w, h}, c);
  return p;
}

// Each pixel a colour of its own, so a copy shows where every pixel went.
inline TPicture patternPicture(int32_t w, int32_t h, uint32_t seed = 1) {
  TPicture p(w, h);
  uint32_t v = seed;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      v = v * 1664525u + 1013904223u;
      p.setPixel(x, y,
                 {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                  static_cast<uint8_t>(v >> 8)});
    }
  return p;
}

// A picture whose every pixel tells where it came from: (x, y, tag).
inline TPicture coordinatePicture(int32_t w, int32_t h, uint8_t tag) {
  TPicture p(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      p.setPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), tag});
  return p;
}

inline bool samePixels(const TPicture& a, const TPicture& b) {
  return a.width() == b.width() && a.height() == b.height() && a.bytes() == b.bytes();
}
