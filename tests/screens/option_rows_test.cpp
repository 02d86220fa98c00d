#include "screens/option_rows.h"

#include <gtest/gtest.h>

#include <set>

#include "text/cp932.h"

namespace {

// Every row with a value comes back to where it started after its values went round, and
// shows each value differently on the way.
TEST(OptionRows, EveryRowGoesRoundItsValues) {
  struct TCase {
    int32_t row, values;
  };
  for (const TCase c : {TCase{0, 11}, TCase{1, 11}, TCase{2, 2}, TCase{3, 4}, TCase{4, 2},
                        TCase{5, 2}, TCase{6, 2}, TCase{7, 2}, TCase{8, 3}, TCase{9, 2}}) {
    SCOPED_TRACE(c.row);
    TPlayerSettings s;
    const std::string first = optionRowText(s, c.row);
    std::set<std::string> seen{first};
    for (int32_t i = 1; i < c.values; ++i) {
      stepOption(s, c.row, true);
      seen.insert(optionRowText(s, c.row));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.values));
    stepOption(s, c.row, true);
    EXPECT_EQ(optionRowText(s, c.row), first);
    // No other row moved.
    for (int32_t other = 0; other < kOptionRows; ++other)
      if (other != c.row) {
        EXPECT_EQ(optionRowText(s, other), optionRowText({}, other));
      }
  }
}

TEST(OptionRows, TheVolumeGoesDownInTensFromFull) {
  TPlayerSettings s;
  stepOption(s, 0, true);
  EXPECT_EQ(s.music_volume, 90);
  s.effects_volume = 0;
  stepOption(s, 1, true);
  EXPECT_EQ(s.effects_volume, 100);
  EXPECT_EQ(optionRowText(s, kOptionClose), sj("閉じる"));
}

}  // namespace
