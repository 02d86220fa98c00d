/*
 * Words the month's settlement, takes its charges and adds a hut place for money; the text must be
 * built before payMonth runs, since it shows the money still unpaid.
 */
#include "flow/shop_day/month_rules.h"

#include "flow/money.h"
#include "state/game_state.h"
#include "text/cp932.h"

std::string monthText(const TMonthCharges& c, int32_t money_before) {
  // Exactly 0 left still counts as paid; at -1 the failure line replaces the amount.
  const std::string sum =
      c.remaining >= 0 ? std::to_string(c.remaining) + sj("円") : sj("借金返済失敗・・・");
  return sj("　一月の決済\r現在の所持金：") + std::to_string(money_before) + sj("円") + "\r" +
         "\r" + sj("借金の返済金額：") + std::to_string(c.repayment) + sj("円") + "\r" +
         sj("小屋の固定資産税：") + std::to_string(c.tax) + sj("円") + "\r" + sj("魔物のエサ代：") +
         std::to_string(c.feed) + sj("円") + "\r" + "\r" + sj("合計金額：") + sum;
}

void payMonth(const TMonthCharges& c) { addMoney(-c.total); }

bool hutExtensionOffered(int32_t money, const TMonsterHut& h) {
  // Below the top, not merely other than it: a save holding more places is not offered more.
  return money >= kHutExtensionPrice && h.capacity < kHutTopCapacity;
}

void enlargeHut() {
  addMoney(-kHutExtensionPrice);
  // Widened before adding, so a tax near the int32 top cannot overflow.
  hut.tax = clampToInt32(int64_t{hut.tax} + kHutExtensionTax);
  ++hut.capacity;
}
