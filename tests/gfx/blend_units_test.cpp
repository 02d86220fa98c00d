#include "gfx/blend_units.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/blend.h"
#include "gfx/blend_rows.h"

namespace {

// Puts the unit back however a test ends, so later tests run on the fastest one.
struct TUnitGuard {
  TBlendUnit saved = blendUnit();
  ~TUnitGuard() { setBlendUnit(saved); }
};

// Every (source, target) channel pair once, at all three places of a pixel; then a stretch of
// white, near-white and coloured pixels in uneven runs for the key. The length leaves a tail
// after every unit's blocks.
struct TAllPairs {
  std::vector<uint8_t> s, d;
  size_t pixels = 0;
  TAllPairs() {
    for (size_t i = 0; i < 65536 * 3; ++i) {
      const size_t pair = (i / 3 + (i % 3) * 21845) % 65536;
      s.push_back(static_cast<uint8_t>(pair >> 8));
      d.push_back(static_cast<uint8_t>(pair));
    }
    const uint8_t looks[][3] = {
        {255, 255, 255}, {255, 255, 254}, {254, 255, 255}, {255, 254, 255}, {12, 200, 255}};
    for (size_t j = 0; j < 300; ++j) {
      const uint8_t* look = looks[(j * 7 % 11) < 5 ? 0 : 1 + j % 4];
      for (int c = 0; c < 3; ++c) {
        s.push_back(look[c]);
        d.push_back(static_cast<uint8_t>(j * 31 + c * 77));
      }
    }
    pixels = s.size() / 3;
  }
};

std::vector<uint8_t> expectedRow(const TAllPairs& in, bool key, int32_t p) {
  std::vector<uint8_t> out = in.d;
  for (size_t k = 0; k < in.pixels; ++k) {
    const uint8_t* s = &in.s[k * 3];
    if (key && (s[0] & s[1] & s[2]) == 0xFF) continue;
    for (int c = 0; c < 3; ++c) out[k * 3 + c] = blendChannel(p, s[c], in.d[k * 3 + c]);
  }
  return out;
}

TEST(BlendUnits, EveryUnitGivesTheExactRuleForEveryChannelPairAndPercent) {
  const TUnitGuard guard;
  const TAllPairs in;
  for (int32_t p = 0; p <= 255; ++p)
    for (bool key : {false, true}) {
      const std::vector<uint8_t> expected = expectedRow(in, key, p);
      for (TBlendUnit unit : availableBlendUnits()) {
        setBlendUnit(unit);
        std::vector<uint8_t> got = in.d;
        if (p == 100)
          key ? keyedCopyRow(in.s.data(), got.data(), in.pixels)
              : copyRow(in.s.data(), got.data(), in.pixels);
        else
          key ? keyedBlendRow(in.s.data(), got.data(), in.pixels, p)
              : blendRow(in.s.data(), got.data(), in.pixels, p);
        ASSERT_EQ(got, expected) << blendUnitName(unit) << " p=" << p << " key=" << key;
      }
    }
}

// Short rows, and rows that start anywhere: the blocks' tails and the padded last block.
TEST(BlendUnits, ShortAndOffsetRowsMatchTheScalarUnit) {
  const TUnitGuard guard;
  const TAllPairs in;
  for (size_t offset : {size_t{0}, size_t{1}, size_t{5}})
    for (size_t n = 0; n <= 70; ++n)
      for (bool key : {false, true})
        for (int32_t p : {1, 50, 63, 100}) {
          std::vector<std::vector<uint8_t>> results;
          for (TBlendUnit unit : availableBlendUnits()) {
            setBlendUnit(unit);
            std::vector<uint8_t> got(in.d.begin(), in.d.begin() + 300);
            const uint8_t* s = in.s.data() + (65536 + offset) * 3;  // among the whites
            uint8_t* d = got.data() + offset * 3;
            if (p == 100)
              key ? keyedCopyRow(s, d, n) : copyRow(s, d, n);
            else
              key ? keyedBlendRow(s, d, n, p) : blendRow(s, d, n, p);
            results.push_back(got);
          }
          for (const auto& r : results)
            ASSERT_EQ(r, results.front()) << "n=" << n << " p=" << p << " key=" << key;
        }
}

TEST(BlendUnits, TheFastestUnitIsChosenAtStart) {
  EXPECT_EQ(blendUnit(), availableBlendUnits().back());
}

}  // namespace
