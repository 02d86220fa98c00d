/*
 * Describes each table record twice: as a struct for use in memory and as a visitFields function
 * that names every field with its byte offset in the file. The visitor passed in decides what is
 * done with a field, so one walk can serve reading, writing and checking alike. In each record the
 * fields and the unused stretches follow one another without a gap from byte 0 to kSize. A field
 * that is added, moved or resized therefore needs its struct member, its offset, its neighbours
 * and kSize changed together. The assertions at the end test every record at compile time.
 */
#pragma once
// The records of the nine data tables, each with its file layout. Texts are CP932 bytes; a
// text field read from a file ends at its first zero byte or fills the whole field.
#include <array>
#include <cstdint>
#include <string>

#include "state/combat_stats.h"
#include "state/record_visit.h"

// A treasure-box kind (宝箱). trap_rate 255 means the box has no trap of its own.
struct TBoxData {
  // Bytes in the file, not sizeof: the struct holds std::string members and is laid out
  // differently in memory.
  static constexpr uint32_t kSize = 152;
  std::string name;
  std::string description;
  uint8_t find_rate = 0;
  uint8_t trap_rate = 0;
  int32_t trap_avoid = 0;
  int32_t trap_damage = 0;
  int32_t price = 0;
  friend bool operator==(const TBoxData&, const TBoxData&) = default;
};
// Must be tested before trap_rate is used as a percentage, as lintBoxes does.
inline constexpr uint8_t kBoxHasNoTrap = 255;

template <class V>
constexpr void visitFields(TBoxData& r, V& v) {
  // The texts take 31 + 101 = 132 bytes, which is where the numbers begin in the records that
  // start with both texts.
  v.text("name", 0, 31, r.name);
  v.text("description", 31, 101, r.description);
  v.scalar("find_rate", 132, r.find_rate);
  v.scalar("trap_rate", 133, r.trap_rate);
  // Two bytes bring the offset from 134 to 136, so the 32-bit fields start at multiples of four.
  v.unused(134, 2);
  v.scalar("trap_avoid", 136, r.trap_avoid);
  v.scalar("trap_damage", 140, r.trap_damage);
  v.scalar("price", 144, r.price);
  v.unused(148, 4);
}

// A trap kind (罠).
struct TTrapData {
  static constexpr uint32_t kSize = 152;
  std::string name;
  std::string description;
  uint8_t uses = 0;
  // Signed, unlike find_rate and trap_rate of a box, so a negative rate can occur and is caught by
  // the lint's lower bound of 0.
  int8_t rate = 0;
  int32_t avoid = 0;
  int32_t damage = 0;
  int32_t price = 0;
  friend bool operator==(const TTrapData&, const TTrapData&) = default;
};

template <class V>
constexpr void visitFields(TTrapData& r, V& v) {
  v.text("name", 0, 31, r.name);
  v.text("description", 31, 101, r.description);
  // uses and rate are one byte each, at the offsets where a box has its two rates; the rest of the
  // numbers also match the box layout.
  v.scalar("uses", 132, r.uses);
  v.scalar("rate", 133, r.rate);
  v.unused(134, 2);
  v.scalar("avoid", 136, r.avoid);
  v.scalar("damage", 140, r.damage);
  v.scalar("price", 144, r.price);
  v.unused(148, 4);
}

// A treasure (お宝). In the file speed comes before defence.
struct TItemData {
  static constexpr uint32_t kSize = 164;
  std::string name;
  std::string description;
  int32_t hp_bonus = 0;
  int32_t sp_bonus = 0;
  int32_t attack_bonus = 0;
  int32_t speed_bonus = 0;
  int32_t defence_bonus = 0;
  int32_t rating = 0;
  int32_t price = 0;
  friend bool operator==(const TItemData&, const TItemData&) = default;
};

template <class V>
constexpr void visitFields(TItemData& r, V& v) {
  v.text("name", 0, 31, r.name);
  v.text("description", 31, 101, r.description);
  v.scalar("hp_bonus", 132, r.hp_bonus);
  v.scalar("sp_bonus", 136, r.sp_bonus);
  v.scalar("attack_bonus", 140, r.attack_bonus);
  // Speed and defence have the same width, so exchanging their offsets would still cover the same
  // bytes while giving each the other's value.
  v.scalar("speed_bonus", 144, r.speed_bonus);
  v.scalar("defence_bonus", 148, r.defence_bonus);
  v.scalar("rating", 152, r.rating);
  v.scalar("price", 156, r.price);
  v.unused(160, 4);
}

// A monster kind (魔物); the same record is a roster entry of the hut.
struct TMonsterData {
  // Also fixes the save layout: the hut holds 20 of these from byte 8, and 8 + 20 * 192 = 3848 is
  // where its placed list starts. A change here moves that list and the hut's size.
  static constexpr uint32_t kSize = 192;
  uint8_t picture = 0;
  std::string name;
  std::string description;
  // In the table these are a kind's starting figures; the lint wants hp within 1..hp_max and sp
  // within 0..sp_max.
  int32_t hp = 0;
  int32_t hp_max = 0;
  int32_t sp = 0;
  int32_t sp_max = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t speed = 0;
  int32_t size = 0;
  int32_t exp = 0;
  int32_t level = 0;
  int32_t feed = 0;
  int32_t friendship = 0;
  int32_t behaviour = 0;
  uint8_t order = 0;
  friend bool operator==(const TMonsterData&, const TMonsterData&) = default;
};

template <class V>
constexpr void visitFields(TMonsterData& r, V& v) {
  // This leading byte shifts both texts by one against the other tables: the name ends at 32 and
  // the description at 133, and three unused bytes then lead to 136.
  v.scalar("picture", 0, r.picture);
  v.text("name", 1, 31, r.name);
  v.text("description", 32, 101, r.description);
  v.unused(133, 3);
  v.scalar("hp", 136, r.hp);
  v.scalar("hp_max", 140, r.hp_max);
  v.scalar("sp", 144, r.sp);
  v.scalar("sp_max", 148, r.sp_max);
  v.scalar("attack", 152, r.attack);
  v.scalar("defence", 156, r.defence);
  v.scalar("speed", 160, r.speed);
  v.scalar("size", 164, r.size);
  v.scalar("exp", 168, r.exp);
  v.scalar("level", 172, r.level);
  v.scalar("feed", 176, r.feed);
  v.scalar("friendship", 180, r.friendship);
  v.scalar("behaviour", 184, r.behaviour);
  v.scalar("order", 188, r.order);
  // Fills the record from 189 to 192, a multiple of four, so the numbers of the next record in a
  // list keep their alignment.
  v.unused(189, 3);
}

// A ruin (遺跡) of the treasure hunt.
struct TRuinData {
  static constexpr uint32_t kSize = 152;
  std::string name;
  std::string description;
  int32_t min_reputation = 0;
  // guardian is an index into the monster table and treasure one into the item table. The lint
  // also holds treasure below the store's 20 kinds.
  int32_t guardian = 0;
  int32_t treasure = 0;
  int32_t picture = 0;
  friend bool operator==(const TRuinData&, const TRuinData&) = default;
};

template <class V>
constexpr void visitFields(TRuinData& r, V& v) {
  v.text("name", 0, 31, r.name);
  v.text("description", 31, 101, r.description);
  v.scalar("min_reputation", 132, r.min_reputation);
  v.scalar("guardian", 136, r.guardian);
  v.scalar("treasure", 140, r.treasure);
  v.scalar("picture", 144, r.picture);
  v.unused(148, 4);
}

// A capture ground: monsters first_kind..last_kind appear there.
struct TCaptureData {
  static constexpr uint32_t kSize = 148;
  std::string name;
  std::string description;
  int32_t min_reputation = 0;
  // Both ends are included, so equal values mean a single kind. last_kind must not be below
  // first_kind.
  int32_t first_kind = 0;
  int32_t last_kind = 0;
  int32_t picture = 0;
  friend bool operator==(const TCaptureData&, const TCaptureData&) = default;
};

template <class V>
constexpr void visitFields(TCaptureData& r, V& v) {
  v.text("name", 0, 31, r.name);
  v.text("description", 31, 101, r.description);
  v.scalar("min_reputation", 132, r.min_reputation);
  v.scalar("first_kind", 136, r.first_kind);
  v.scalar("last_kind", 140, r.last_kind);
  // Ends at 148, which is the record size, so this record has no unused tail.
  v.scalar("picture", 144, r.picture);
}

// A kind of room; width and height count grid cells including the walls.
struct TRoomKindData {
  static constexpr uint32_t kSize = 156;
  std::string name;
  std::string description;
  // A width of 5 leaves 3 inner columns. The lint allows 3..18 for each side and wants no two
  // kinds of the same size, because a removed room is matched to its kind by size.
  int32_t width = 0;
  int32_t height = 0;
  int32_t builds = 0;
  int32_t build_price = 0;
  int32_t learn_price = 0;
  friend bool operator==(const TRoomKindData&, const TRoomKindData&) = default;
};

template <class V>
constexpr void visitFields(TRoomKindData& r, V& v) {
  v.text("name", 0, 31, r.name);
  v.text("description", 31, 101, r.description);
  v.scalar("width", 132, r.width);
  v.scalar("height", 136, r.height);
  v.scalar("builds", 140, r.builds);
  v.scalar("build_price", 144, r.build_price);
  v.scalar("learn_price", 148, r.learn_price);
  v.unused(152, 4);
}

// One visitor, a member of a visiting party. kind: 0 monster, 1 thief, 2 adventurer, 3 guest.
// The fighting figures fill bytes 32..79, as the hero's do.
struct TVisitorData : TCombatStats {
  static constexpr uint32_t kSize = 100;
  std::string name;
  int32_t points = 0;
  // Kept as a plain byte, so a file can bring in values beyond the four kinds of TVisitorKind; the
  // lint reports them.
  uint8_t kind = 0;
  int32_t anger = 0;
  int32_t reputation = 0;
  int32_t money = 0;
  friend bool operator==(const TVisitorData&, const TVisitorData&) = default;
};

// These numbers are stored in the file and must keep their values. They do not follow the order of
// the party index, where thieves come first.
enum TVisitorKind : uint8_t {
  kVisitorMonster = 0,
  kVisitorThief = 1,
  kVisitorAdventurer = 2,
  kVisitorGuest = 3,
};

template <class V>
constexpr void visitFields(TVisitorData& r, V& v) {
  // One unused byte puts the name at 1..31, so that the fighting figures can start at 32.
  v.unused(0, 1);
  v.text("name", 1, 31, r.name);
  // The base class part takes 48 bytes, up to 80, where points follows.
  visitCombatStats(r, v, 32);
  v.scalar("points", 80, r.points);
  v.scalar("kind", 84, r.kind);
  v.unused(85, 3);
  v.scalar("anger", 88, r.anger);
  v.scalar("reputation", 92, r.reputation);
  v.scalar("money", 96, r.money);
}

// A visiting party of up to three visitors. Its index says its kind: 0..9 thieves,
// 10..19 monster parties, 20..29 adventurers, 30..39 guests.
struct TPartyData {
  static constexpr uint32_t kSize = 244;
  // Sets the file layout as well: 21 slots of 4 bytes run from 136 to 220, where the members
  // begin, and 3 more slots end at 232.
  static constexpr size_t kTakenSlots = 21;
  static constexpr size_t kMembers = 3;
  int32_t id = 0;
  std::string name;
  std::string description;
  // Both lists start out as zeros in memory, and 0 is a valid index. A party built in code has to
  // write -1 into its empty slots itself.
  std::array<int32_t, kTakenSlots> taken{};
  std::array<int32_t, kMembers> members{};
  int32_t temper = 0;
  uint8_t picture = 0;
  int32_t portrait = 0;
  friend bool operator==(const TPartyData&, const TPartyData&) = default;
};

template <class V>
constexpr void visitFields(TPartyData& r, V& v) {
  v.scalar("id", 0, r.id);
  v.text("name", 4, 31, r.name);
  v.text("description", 35, 101, r.description);
  // Both lists pass -1, the value that marks an empty slot; their forms differ only in the last
  // flag.
  visitList(v, "taken", 136, r.taken, TListForm{-1, true, true});
  visitList(v, "members", 220, r.members, TListForm{-1, true, false});
  v.scalar("temper", 232, r.temper);
  v.scalar("picture", 236, r.picture);
  v.unused(237, 3);
  v.scalar("portrait", 240, r.portrait);
}

// A record type that fails stops the build of each source that includes this header, before any
// file is read with a wrong layout.
static_assert(layoutIsExact<TBoxData>());
static_assert(layoutIsExact<TTrapData>());
static_assert(layoutIsExact<TItemData>());
static_assert(layoutIsExact<TMonsterData>());
static_assert(layoutIsExact<TRuinData>());
static_assert(layoutIsExact<TCaptureData>());
static_assert(layoutIsExact<TRoomKindData>());
static_assert(layoutIsExact<TVisitorData>());
static_assert(layoutIsExact<TPartyData>());
