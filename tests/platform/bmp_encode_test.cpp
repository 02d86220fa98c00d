// The one BMP writer, read back with the game's own reader.
#include "platform/bmp_encode.h"

#include <gtest/gtest.h>

#include "platform/bmp_decode.h"
#include "platform/le_bytes.h"

namespace {

TEST(BmpEncode, TheGamesReaderGetsBackEveryPixelOfAPaddedPicture) {
  // 3 x 2: rows of 9 bytes padded to 12, every pixel its own colour, so a flipped, shifted or
  // channel-swapped row shows.
  constexpr int32_t w = 3, h = 2;
  std::vector<uint8_t> rgb;
  for (int i = 0; i < w * h; ++i)
    rgb.insert(rgb.end(), {static_cast<uint8_t>(10 + i), static_cast<uint8_t>(100 + i),
                           static_cast<uint8_t>(200 + i)});
  const std::vector<uint8_t> bmp = encodeBmp24(w, h, rgb);

  // The header fields the packs' bytes depend on.
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  const struct {
    size_t at;
    uint32_t value;
  } fields[] = {{2, 78}, {10, 54}, {14, 40},   {18, 3},    {22, 2},   // sizes, offset, w, h
                {30, 0}, {34, 24}, {38, 2835}, {42, 2835}, {46, 0}};  // BI_RGB, data, dpi, palette
  for (const auto& f : fields) EXPECT_EQ(readU32LE(&bmp[f.at]), f.value) << "offset " << f.at;
  EXPECT_EQ(readU16LE(&bmp[26]), 1);
  EXPECT_EQ(readU16LE(&bmp[28]), 24);
  // The bottom row comes first, B, G, R, then zero padding.
  EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 54, bmp.begin() + 66),
            (std::vector<uint8_t>{203, 103, 13, 204, 104, 14, 205, 105, 15, 0, 0, 0}));

  TDecodedImage back;
  std::string error;
  ASSERT_TRUE(decodeBmp(bmp.data(), bmp.size(), back, &error)) << error;
  EXPECT_EQ(back.width, w);
  EXPECT_EQ(back.height, h);
  EXPECT_EQ(back.rgb, rgb);
}

}  // namespace
