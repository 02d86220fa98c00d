#pragma once
// The month's bill, settled at the end of every fifth day: the debt repayment, the hut's tax
// and the monsters' feed. The settlement takes it and the status panel announces it, so both
// read it here.
#include <cstdint>

// Days in a month: the settlement follows the day whose end makes the day counter a multiple.
inline constexpr int32_t kDaysPerMonth = 5;

// The debt repayment grows by 5 円 with every 10 points of anger: (anger div 10) x 5 + 5.
int64_t debtRepayment(int32_t anger);

// What the month charges and what the money comes to afterwards (it may be negative).
struct TMonthCharges {
  int64_t repayment = 0;
  int32_t tax = 0;
  int32_t feed = 0;
  int64_t total = 0;
  int64_t remaining = 0;
};
// From the live hero and hut.
TMonthCharges monthCharges();

// The shop days left before the bill is settled, today included: 1 on the month's last day.
int32_t daysUntilSettlement(int32_t day);
