/*
 * Builds a 24-bit BMP in memory: the buffer is sized up front, the headers go into its start, and
 * the rows are then copied in reverse order with red and blue swapped.
 */
#include "platform/bmp_encode.h"

#include <cassert>

#include "platform/le_bytes.h"

namespace {
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
}  // namespace

std::vector<uint8_t> encodeBmp24(int32_t width, int32_t height, std::span<const uint8_t> rgb) {
  assert(rgb.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  // Rounds the row up to a multiple of four: a width of 5 needs 15 bytes, 15 + 3 = 18, and
  // clearing the two low bits leaves 16.
  const size_t row = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  const size_t pixels = row * static_cast<size_t>(height);
  const size_t header = kFileHeaderSize + kInfoHeaderSize;
  // The zero fill supplies the row padding and the header fields not written below.
  std::vector<uint8_t> out(header + pixels, 0);
  uint8_t* f = out.data();
  f[0] = 'B';
  f[1] = 'M';
  writeU32LE(f + 2, static_cast<uint32_t>(out.size()));
  writeU32LE(f + 10, static_cast<uint32_t>(header));
  uint8_t* info = f + kFileHeaderSize;
  writeU32LE(info + 0, kInfoHeaderSize);
  writeI32LE(info + 4, width);
  writeI32LE(info + 8, height);  // positive: bottom-up rows
  writeU16LE(info + 12, 1);      // planes
  writeU16LE(info + 14, 24);     // bits per pixel
  writeU32LE(info + 16, 0);      // BI_RGB
  writeU32LE(info + 20, static_cast<uint32_t>(pixels));
  writeI32LE(info + 24, 2835);  // 72 dpi
  writeI32LE(info + 28, 2835);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* src = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    // Source row 0 lands last: with a height of 3 it becomes file row 2.
    uint8_t* dst = f + header + static_cast<size_t>(height - 1 - y) * row;
    for (int32_t x = 0; x < width; ++x) {
      dst[x * 3 + 0] = src[x * 3 + 2];
      dst[x * 3 + 1] = src[x * 3 + 1];
      dst[x * 3 + 2] = src[x * 3 + 0];
    }
  }
  return out;
}
