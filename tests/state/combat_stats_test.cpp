// The fighting figures shared by the hero and the visitors: one block, the same bytes in both
// records, flat fields in the dump.
#include "state/combat_stats.h"

#include <gtest/gtest.h>

#include "state/record_codec.h"
#include "state/record_json.h"
#include "state/state_records.h"

namespace {

// Code that fights takes the block, whichever record it belongs to.
void giveFigures(TCombatStats& s) {
  int32_t v = 0x01020300;
  for (int32_t* f : {&s.hp, &s.hp_max, &s.hp_bonus, &s.sp, &s.sp_max, &s.sp_bonus, &s.attack,
                     &s.attack_bonus, &s.defence, &s.defence_bonus, &s.speed, &s.speed_bonus})
    *f = v++;
}

template <class A, class B>
constexpr bool kComparable = requires(const A& a, const B& b) {
  a == b;
  b != a;
};
// A hero and a visitor share their figures, not their identity; a bare block compares with
// either.
static_assert(!kComparable<THeroStatus, TVisitorData>);
static_assert(kComparable<TCombatStats, THeroStatus>);
static_assert(kComparable<TVisitorData, TVisitorData>);

TEST(CombatStats, HeroAndVisitorKeepTheBlockAtBytes32To79) {
  THeroStatus hero;
  TVisitorData visitor;
  TCombatStats block;
  giveFigures(hero);
  giveFigures(visitor);
  giveFigures(block);
  hero.exp = -1;
  visitor.name = "Zed";
  visitor.points = -1;

  const std::vector<uint8_t> h = recordBytes(hero), v = recordBytes(visitor),
                             b = recordBytes(block);
  EXPECT_EQ(std::vector<uint8_t>(h.begin() + 32, h.begin() + 80), b);
  EXPECT_EQ(std::vector<uint8_t>(v.begin() + 32, v.begin() + 80), b);
  EXPECT_EQ(readI32LE(&b[44]), 0x0102030B);  // speed_bonus, the last of the twelve
  EXPECT_EQ(readI32LE(&h[80]), -1);          // exp follows the block
  EXPECT_EQ(readI32LE(&v[80]), -1);          // and so do the visitor's points

  THeroStatus hero_back;
  TVisitorData visitor_back;
  readRecord(h.data(), hero_back);
  readRecord(v.data(), visitor_back);
  EXPECT_EQ(hero_back, hero);
  EXPECT_EQ(visitor_back, visitor);

  const std::string json = recordJson(visitor);
  EXPECT_EQ(json.rfind("{\"name\":\"Zed\",\"hp\":16909056,\"hp_max\":16909057,", 0), 0u) << json;
  EXPECT_NE(json.find(",\"speed_bonus\":16909067,\"points\":-1,"), std::string::npos) << json;
}

}  // namespace
