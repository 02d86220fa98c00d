// What the start-up step loads from the game folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "gfx/pack_format.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "shell/globals.h"
#include "shell/main_window.h"

namespace {

// A 24-bit bottom-up BMP, rows padded to four bytes.
std::vector<uint8_t> bmpOf(int32_t w, int32_t h, TColor c) {
  const uint32_t row = static_cast<uint32_t>((w * 3 + 3) & ~3);
  std::vector<uint8_t> b(54 + row * static_cast<uint32_t>(h), 0);
  b[0] = 'B';
  b[1] = 'M';
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* p = b.data() + 54 + row * static_cast<uint32_t>(y) + x * 3;
      p[0] = c.b;
      p[1] = c.g;
      p[2] = c.r;
    }
  return b;
}

class StartupLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto p = std::make_unique<THeadlessPlatform>();
    hp = p.get();
    installPlatform(std::move(p));
    game = std::filesystem::temp_directory_path() /
           ("velmor-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(game / "data");
    before = std::filesystem::current_path();
    std::filesystem::current_path(game);
  }
  void TearDown() override {
    if (running) FormClose();
    std::filesystem::current_path(before);
    std::filesystem::remove_all(game);
  }
  THeadlessPlatform* hp = nullptr;
  std::filesystem::path game, before;
};

TEST_F(StartupLoadsTest, TheRaidPanelIsPicture15OfPic3) {
  std::vector<TPackEntry> entries;
  for (int i = 0; i < 16; ++i)
    entries.push_back({"p" + std::to_string(i) + ".bmp", bmpOf(2, 2, {10, 20, 30})});
  entries[15].data = bmpOf(5, 3, {200, 100, 50});
  std::vector<uint8_t> pack;
  std::string error;
  ASSERT_TRUE(buildPack(entries, pack, error)) << error;
  ASSERT_TRUE(writeFileAtomic((game / "data" / "pic3.dat").string(), pack));

  ASSERT_TRUE(FormCreate());
  EXPECT_EQ(raid_panel_picture.width(), 5);
  EXPECT_EQ(raid_panel_picture.height(), 3);
  EXPECT_EQ(raid_panel_picture.pixel(4, 2), (TColor{200, 100, 50}));
}

TEST_F(StartupLoadsTest, AMissingPackIsReportedAndStartUpGoesOn) {
  EXPECT_TRUE(FormCreate());
  EXPECT_TRUE(startup_complete);
  EXPECT_FALSE(hp->messages().empty());
  EXPECT_TRUE(raid_panel_picture.empty());
}

}  // namespace
