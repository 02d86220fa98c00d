/*
 * Checks the hut's summary text, including the sum of feed 120 and tax 50, 170.
 */
#include "screens/hut_summary.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace {

TEST(HutSummary, ListsCapacityCountFeedTaxAndTheirSum) {
  EXPECT_EQ(toUtf8(hutSummaryText(8, 3, 120, 50)),
            "  モンスターの飼育小屋\r最大飼育数：8匹\r現在の飼育数：3匹\r\r"
            "月々のエサ代合計：120円\r月々の固定資産税：50円\r合計金額：170円");
}

}  // namespace
