#pragma once
// The fighting figures that the hero and every visitor carry in the same 48 bytes, so the
// battles and the raids can take either as a TCombatStats&.
#include <cstdint>
#include <type_traits>

#include "state/record_visit.h"

struct TCombatStats {
  static constexpr uint32_t kSize = 48;
  int32_t hp = 0;
  int32_t hp_max = 0;
  int32_t hp_bonus = 0;
  int32_t sp = 0;
  int32_t sp_max = 0;
  int32_t sp_bonus = 0;
  int32_t attack = 0;
  int32_t attack_bonus = 0;
  int32_t defence = 0;
  int32_t defence_bonus = 0;
  int32_t speed = 0;
  int32_t speed_bonus = 0;
  friend bool operator==(const TCombatStats&, const TCombatStats&) = default;
};

// The block's fields at `at` inside the record being visited. They are visited as fields of
// that record, not as a nested one, so the dump and the table sources keep them at top level.
template <class V>
constexpr void visitCombatStats(TCombatStats& r, V& v, uint32_t at) {
  v.scalar("hp", at + 0, r.hp);
  v.scalar("hp_max", at + 4, r.hp_max);
  v.scalar("hp_bonus", at + 8, r.hp_bonus);
  v.scalar("sp", at + 12, r.sp);
  v.scalar("sp_max", at + 16, r.sp_max);
  v.scalar("sp_bonus", at + 20, r.sp_bonus);
  v.scalar("attack", at + 24, r.attack);
  v.scalar("attack_bonus", at + 28, r.attack_bonus);
  v.scalar("defence", at + 32, r.defence);
  v.scalar("defence_bonus", at + 36, r.defence_bonus);
  v.scalar("speed", at + 40, r.speed);
  v.scalar("speed_bonus", at + 44, r.speed_bonus);
}

template <class V>
constexpr void visitFields(TCombatStats& r, V& v) {
  visitCombatStats(r, v, 0);
}

static_assert(layoutIsExact<TCombatStats>());

// Two different records built on the block (a hero and a visitor) do not compare: without
// this, hero == visitor would compile and compare the figures alone.
template <class A, class B>
inline constexpr bool kDifferentCombatRecords =
    !std::is_same_v<A, B> && std::is_base_of_v<TCombatStats, A> &&
    std::is_base_of_v<TCombatStats, B> && !std::is_same_v<A, TCombatStats> &&
    !std::is_same_v<B, TCombatStats>;
template <class A, class B, std::enable_if_t<kDifferentCombatRecords<A, B>, int> = 0>
bool operator==(const A&, const B&) = delete;
