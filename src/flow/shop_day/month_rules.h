#pragma once
// The month's settlement every fifth day, and the offer to enlarge the monster hut.
#include <cstdint>
#include <string>

#include "state/month_bill.h"
#include "state/state_records.h"

// The settlement's text (CP932): the money before, the three charges, and what remains or
// "借金返済失敗・・・" when it does not reach.
std::string monthText(const TMonthCharges& c, int32_t money_before);

// Takes the month's charges from the hero's money.
void payMonth(const TMonthCharges& c);

inline constexpr int32_t kHutExtensionPrice = 100;
inline constexpr int32_t kHutExtensionTax = 10;
inline constexpr int32_t kHutTopCapacity = 20;

// The enlargement is offered while the hut has room to grow and the money pays for it.
bool hutExtensionOffered(int32_t money, const TMonsterHut& h);
// One place more and 10 円 more tax a month, for 100 円.
void enlargeHut();
