#pragma once
// The enhanced status panel's word on the coming month: how many days are left before the
// settlement and what it will take, and whether the money covers it.
#include <string>

#include "state/month_bill.h"

struct TBillLines {
  std::string when;   // CP932: "月末の決済まで あと3日"
  std::string what;   // CP932: "返済5+税10+エサ0 = 15円"
  bool short_of_money = false;
};

TBillLines billLines(const TMonthCharges& c, int32_t day, int32_t money);
