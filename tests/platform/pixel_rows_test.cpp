#include "platform/pixel_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every row length up to a few vector steps, so the fast loop's end and the scalar tail meet
// at every position; the bytes after the row stay untouched.
TEST(PixelRows, EveryLengthConvertsEveryPixelAndNothingMore) {
  std::vector<uint8_t> rgb(3 * 80);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 37 + 11);
  for (size_t n = 0; n <= 70; ++n) {
    std::vector<uint8_t> out(4 * 80, 0xAB);
    rgb24ToXrgb32(rgb.data(), out.data(), n);
    for (size_t k = 0; k < n; ++k) {
      ASSERT_EQ(out[k * 4 + 0], rgb[k * 3 + 2]) << n << " " << k;
      ASSERT_EQ(out[k * 4 + 1], rgb[k * 3 + 1]) << n << " " << k;
      ASSERT_EQ(out[k * 4 + 2], rgb[k * 3 + 0]) << n << " " << k;
    }
    for (size_t b = n * 4; b < out.size(); ++b) ASSERT_EQ(out[b], 0xAB) << n;
  }
}

}  // namespace
