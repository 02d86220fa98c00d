#pragma once
// The values of the nine tables that later code takes as an index, a picture number or a
// divisor, with the range each must lie in. The game's loader refuses a table that breaks
// one, velmor-tables refuses to compile one, and the lint reports them with its other checks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/table_records.h"

// A monster, ruin or capture ground's picture is an entry of a pack, which holds 50.
inline constexpr int32_t kTablePictures = 50;
// A party's portrait is one of the 40 entries of "\data\pic_party.dat".
inline constexpr int32_t kTablePortraits = 40;

struct TRangeFault {
  size_t record = 0;
  std::string field;
  int64_t value = 0;
  int64_t lo = 0, hi = 0;
};

std::optional<TRangeFault> rangeFault(const TBoxData& r);
std::optional<TRangeFault> rangeFault(const TTrapData& r);
std::optional<TRangeFault> rangeFault(const TItemData& r);
std::optional<TRangeFault> rangeFault(const TMonsterData& r);
std::optional<TRangeFault> rangeFault(const TRuinData& r);
std::optional<TRangeFault> rangeFault(const TCaptureData& r);
std::optional<TRangeFault> rangeFault(const TRoomKindData& r);
std::optional<TRangeFault> rangeFault(const TVisitorData& r);
std::optional<TRangeFault> rangeFault(const TPartyData& r);

// The first record that breaks a range, with its index.
template <class R>
std::optional<TRangeFault> firstRangeFault(std::span<const R> records) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (std::optional<TRangeFault> f = rangeFault(records[i])) {
      f->record = i;
      return f;
    }
  }
  return std::nullopt;
}

// "record 3: picture 255 is outside 0..49", for stderr and the tools.
std::string rangeFaultText(const TRangeFault& fault);
