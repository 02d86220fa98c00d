/*
 * Words the coming settlement for the status panel in CP932, with the days left from
 * daysUntilSettlement and the charges as a sum.
 */
#include "screens/bill_lines.h"

#include "text/cp932.h"

TBillLines billLines(const TMonthCharges& c, int32_t day, int32_t money) {
  const int32_t left = daysUntilSettlement(day);
  TBillLines b;
  b.when = left == 1 ? sj("月末の決済：今日の営業のあと")
                     : sj("月末の決済まで あと") + std::to_string(left) + sj("日");
  b.what = sj("返済") + std::to_string(c.repayment) + sj("+税") + std::to_string(c.tax) +
           sj("+エサ") + std::to_string(c.feed) + " = " + std::to_string(c.total) + sj("円");
  // Money equal to the total is enough.
  b.short_of_money = money < c.total;
  return b;
}
