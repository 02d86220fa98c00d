#include "state/table_ranges.h"

#include <cstdint>
#include <limits>

#include "state/data_tables.h"
#include "state/state_records.h"
#include "state/value_limits.h"

namespace {

constexpr int64_t kFigure = kFigureLimit;
constexpr int64_t kAmount = kAmountLimit;

// Collects the first field outside its range.
class TRanges {
 public:
  TRanges& in(const char* field, int64_t v, int64_t lo, int64_t hi) {
    if (!fault_ && (v < lo || v > hi)) fault_ = TRangeFault{0, field, v, lo, hi};
    return *this;
  }
  template <size_t N>
  TRanges& eachNoneOr(const char* field, const std::array<int32_t, N>& list, int64_t hi) {
    for (size_t i = 0; i < N; ++i)
      if (list[i] != -1 && !fault_ && (list[i] < 0 || list[i] > hi))
        fault_ =
            TRangeFault{0, std::string(field) + "[" + std::to_string(i) + "]", list[i], -1, hi};
    return *this;
  }
  // A fighting figure, bonus, damage or weight: it may be below zero (a cursed bonus).
  TRanges& figure(const char* field, int64_t v) { return in(field, v, -kFigure, kFigure); }
  TRanges& price(const char* field, int64_t v) { return in(field, v, 0, kAmount); }
  std::optional<TRangeFault> fault() const { return fault_; }

 private:
  std::optional<TRangeFault> fault_;
};

constexpr int64_t lastOf(size_t capacity) { return static_cast<int64_t>(capacity) - 1; }

}  // namespace

// Prices go into the money sums, damages into the HP and the points of a raid: all within the
// ranges the game computes in (state/value_limits.h).
std::optional<TRangeFault> rangeFault(const TBoxData& r) {
  return TRanges()
      .figure("trap_avoid", r.trap_avoid)
      .figure("trap_damage", r.trap_damage)
      .price("price", r.price)
      .fault();
}

std::optional<TRangeFault> rangeFault(const TTrapData& r) {
  return TRanges()
      .figure("avoid", r.avoid)
      .figure("damage", r.damage)
      .price("price", r.price)
      .fault();
}

std::optional<TRangeFault> rangeFault(const TItemData& r) {
  return TRanges()
      .figure("hp_bonus", r.hp_bonus)
      .figure("sp_bonus", r.sp_bonus)
      .figure("attack_bonus", r.attack_bonus)
      .figure("speed_bonus", r.speed_bonus)
      .figure("defence_bonus", r.defence_bonus)
      .figure("rating", r.rating)
      .price("price", r.price)
      .fault();
}

// picture names a pack entry, order one of five order words, behaviour one of six battle
// rules; HP is measured against hp_max. A captured monster becomes a roster entry, so its
// figures take the ranges a save's roster is held to.
std::optional<TRangeFault> rangeFault(const TMonsterData& r) {
  return TRanges()
      .in("picture", r.picture, 0, kTablePictures - 1)
      .figure("hp", r.hp)
      .in("hp_max", r.hp_max, 1, kFigure)
      .figure("sp", r.sp)
      .figure("sp_max", r.sp_max)
      .figure("attack", r.attack)
      .figure("defence", r.defence)
      .figure("speed", r.speed)
      .figure("size", r.size)
      .figure("exp", r.exp)
      .figure("level", r.level)
      .figure("feed", r.feed)
      .figure("friendship", r.friendship)
      .in("behaviour", r.behaviour, 0, 5)
      .in("order", r.order, 0, 4)
      .fault();
}

std::optional<TRangeFault> rangeFault(const TRuinData& r) {
  return TRanges()
      .in("guardian", r.guardian, 0, lastOf(kMonsterCapacity))
      .in("treasure", r.treasure, 0, lastOf(kStoreKinds))
      .in("picture", r.picture, 0, kTablePictures - 1)
      .fault();
}

// The capture draws a kind uniformly from first_kind..last_kind.
std::optional<TRangeFault> rangeFault(const TCaptureData& r) {
  return TRanges()
      .in("first_kind", r.first_kind, 0, lastOf(kMonsterCapacity))
      .in("last_kind", r.last_kind, r.first_kind, lastOf(kMonsterCapacity))
      .in("picture", r.picture, 0, kTablePictures - 1)
      .fault();
}

// A room lies on the 20 x 20 grid inside its border and has at least one inner cell.
std::optional<TRangeFault> rangeFault(const TRoomKindData& r) {
  return TRanges()
      .in("width", r.width, 3, kGridSide - 2)
      .in("height", r.height, 3, kGridSide - 2)
      .figure("builds", r.builds)
      .price("build_price", r.build_price)
      .price("learn_price", r.learn_price)
      .fault();
}

// kind picks the visitor's word and rules; the raid divides by both maxima, and weighs the
// anger, reputation and money by a share of the points it collects.
std::optional<TRangeFault> rangeFault(const TVisitorData& r) {
  return TRanges()
      .figure("hp", r.hp)
      .in("hp_max", r.hp_max, 1, kFigure)
      .figure("hp_bonus", r.hp_bonus)
      .figure("sp", r.sp)
      .in("sp_max", r.sp_max, 1, kFigure)
      .figure("sp_bonus", r.sp_bonus)
      .figure("attack", r.attack)
      .figure("attack_bonus", r.attack_bonus)
      .figure("defence", r.defence)
      .figure("defence_bonus", r.defence_bonus)
      .figure("speed", r.speed)
      .figure("speed_bonus", r.speed_bonus)
      .figure("points", r.points)
      .in("kind", r.kind, 0, 3)
      .figure("anger", r.anger)
      .figure("reputation", r.reputation)
      .figure("money", r.money)
      .fault();
}

// temper picks one of six ways to walk, picture one of the four walking strips.
std::optional<TRangeFault> rangeFault(const TPartyData& r) {
  return TRanges()
      .eachNoneOr("taken", r.taken, lastOf(kStoreKinds))
      .eachNoneOr("members", r.members, lastOf(kVisitorCapacity))
      .in("temper", r.temper, 0, 5)
      .in("picture", r.picture, 0, 3)
      .in("portrait", r.portrait, 0, kTablePortraits - 1)
      .fault();
}

std::string rangeFaultText(const TRangeFault& fault) {
  std::string range = std::to_string(fault.lo) + ".." + std::to_string(fault.hi);
  if (fault.lo == -1) range = "-1 (none) or 0.." + std::to_string(fault.hi);
  return "record " + std::to_string(fault.record) + ": " + fault.field + " " +
         std::to_string(fault.value) + " is outside " + range;
}
