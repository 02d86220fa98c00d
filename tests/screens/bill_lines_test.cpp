// The enhanced status panel's word on the month: the days left, the sum and its parts, and the
// warning when the money falls short.
#include "screens/bill_lines.h"

#include <gtest/gtest.h>

#include "text/cp932.h"

namespace {

TEST(BillLines, DaysLeftAndTheWarning) {
  TMonthCharges c;
  c.repayment = 15;
  c.tax = 10;
  c.feed = 63;
  c.total = 88;
  struct TCase {
    int32_t day, money;
    const char* when;
    bool short_of_money;
  };
  const TCase cases[] = {
      {0, 300, "月末の決済まで あと5日", false},
      {3, 88, "月末の決済まで あと2日", false},
      {4, 87, "月末の決済：今日の営業のあと", true},
      {5, 0, "月末の決済まで あと5日", true},
      {19, -5, "月末の決済：今日の営業のあと", true},
  };
  for (const TCase& k : cases) {
    const TBillLines b = billLines(c, k.day, k.money);
    EXPECT_EQ(toUtf8(b.when), k.when) << k.day;
    EXPECT_EQ(toUtf8(b.what), "返済15+税10+エサ63 = 88円");
    EXPECT_EQ(b.short_of_money, k.short_of_money) << k.day << " " << k.money;
  }
}

}  // namespace
