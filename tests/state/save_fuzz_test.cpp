// Random, truncated and mutated save images never crash the loader; whatever it accepts can be
// written back exactly. Run under AddressSanitizer in CI.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "state/save_file.h"
#include "state_fixture.h"

namespace {

using SaveFuzzTest = StateTest;

TEST_F(SaveFuzzTest, BoundedRandomInputs) {
  std::mt19937 rng(20240611);
  const std::vector<uint8_t> valid = saveImage();
  size_t accepted = 0;
  for (int iteration = 0; iteration < 3000; ++iteration) {
    std::vector<uint8_t> bytes;
    switch (iteration % 3) {
      case 0:  // random bytes of a random length up to a full image
        bytes.resize(rng() % (kSaveSize + 1));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
        break;
      case 1:  // a valid image cut short
        bytes.assign(valid.begin(), valid.begin() + static_cast<long>(rng() % kSaveSize));
        break;
      default:  // a valid image with a few bytes changed
        bytes = valid;
        for (int k = 0, n = 1 + static_cast<int>(rng() % 8); k < n; ++k)
          bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
    }
    TSaveRecords r;
    if (parseSaveImage(bytes, r)) {
      ++accepted;
      // The image form keeps every field; only unused bytes may differ.
      TSaveRecords again;
      ASSERT_TRUE(parseSaveImage(saveImageOf(r), again));
      ASSERT_EQ(again, r);
      ASSERT_TRUE(loadImage(bytes));
    }
  }
  EXPECT_GT(accepted, 0u);
}

}  // namespace
