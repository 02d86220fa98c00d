/*
 * Adds up the month's charges in 64 bits and counts the days until they fall due.
 */
#include "state/month_bill.h"

#include "state/game_state.h"

int64_t debtRepayment(int32_t anger) { return int64_t{anger} / 10 * 5 + 5; }

TMonthCharges monthCharges() {
  TMonthCharges c;
  c.repayment = debtRepayment(hero.anger);
  c.tax = hut.tax;
  c.feed = feedTotal();
  c.total = int64_t{c.feed} + c.repayment + c.tax;
  c.remaining = int64_t{hero.money} - c.total;
  return c;
}

int32_t daysUntilSettlement(int32_t day) {
  // The remainder keeps the day's sign: day -1 gives -1, shifted to 4, so one day is left.
  const int32_t into = day % kDaysPerMonth;
  return kDaysPerMonth - (into < 0 ? into + kDaysPerMonth : into);
}
