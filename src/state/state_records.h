#pragma once
// The four records that are the whole saved state of a game, with their file layouts. A save
// file is these four written one after another.
#include <array>
#include <cstdint>

#include "state/combat_stats.h"
#include "state/record_visit.h"
#include "state/table_records.h"

// The hero and the game's progress. The hero's fighting figures fill bytes 32..79, as a
// visitor's do.
struct THeroStatus : TCombatStats {
  static constexpr uint32_t kSize = 172;
  int32_t exp = 0;
  int32_t level = 0;
  int32_t money = 0;
  int32_t anger = 0;
  int32_t reputation = 0;
  int32_t equipped = 0;  // treasure worn, -1 = none
  int32_t shop_visits = 0;
  int32_t mentor_visits = 0;
  int32_t day = 0;
  int32_t stage = 0;
  int32_t guest_points = 0;
  std::array<uint8_t, 10> side_seen{};
  std::array<uint8_t, 10> ruin_seen{};
  std::array<uint8_t, 14> shop_scenes{};
  std::array<uint8_t, 14> mentor_scenes{};
  friend bool operator==(const THeroStatus&, const THeroStatus&) = default;
};

template <class V>
constexpr void visitFields(THeroStatus& r, V& v) {
  v.unused(0, 32);  // kept zero in every save
  visitCombatStats(r, v, 32);
  v.scalar("exp", 80, r.exp);
  v.scalar("level", 84, r.level);
  v.scalar("money", 88, r.money);
  v.scalar("anger", 92, r.anger);
  v.scalar("reputation", 96, r.reputation);
  v.scalar("equipped", 100, r.equipped);
  v.scalar("shop_visits", 104, r.shop_visits);
  v.scalar("mentor_visits", 108, r.mentor_visits);
  v.scalar("day", 112, r.day);
  v.scalar("stage", 116, r.stage);
  v.scalar("guest_points", 120, r.guest_points);
  visitList(v, "side_seen", 124, r.side_seen);
  visitList(v, "ruin_seen", 134, r.ruin_seen);
  visitList(v, "shop_scenes", 144, r.shop_scenes);
  visitList(v, "mentor_scenes", 158, r.mentor_scenes);
}

inline constexpr size_t kStoreKinds = 20;  // box kinds, trap kinds and treasures held in store
inline constexpr size_t kRoomKinds = 10;

// Goods held in store and the room kinds learned.
struct TStock {
  static constexpr uint32_t kSize = 100;
  std::array<uint8_t, kStoreKinds> boxes{};
  std::array<uint8_t, kStoreKinds> traps{};
  std::array<uint8_t, kStoreKinds> items{};       // 1 = the treasure is in store
  std::array<int32_t, kRoomKinds> room_builds{};  // -1 = kind not learned, else builds left
  friend bool operator==(const TStock&, const TStock&) = default;
};

template <class V>
constexpr void visitFields(TStock& r, V& v) {
  visitList(v, "boxes", 0, r.boxes);
  visitList(v, "traps", 20, r.traps);
  visitList(v, "items", 40, r.items);
  visitList(v, "room_builds", 60, r.room_builds);
}

inline constexpr uint8_t kNone = 255;  // no monster, trap, box, treasure or stairs

// One room slot of a floor. left == -1 marks an empty slot.
struct TRoom {
  static constexpr uint32_t kSize = 32;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  uint8_t width = 0;
  uint8_t height = 0;
  std::array<int8_t, 4> links{};  // north, west, south, east: slot reached, -1 = none
  uint8_t monster = 0;            // roster index
  uint8_t trap = 0;
  int32_t trap_uses = 0;
  uint8_t box = 0;
  uint8_t treasure = 0;
  uint8_t stairs = 0;  // floor the stairs lead to
  friend bool operator==(const TRoom&, const TRoom&) = default;
};

template <class V>
constexpr void visitFields(TRoom& r, V& v) {
  v.scalar("left", 0, r.left);
  v.scalar("top", 4, r.top);
  v.scalar("right", 8, r.right);
  v.scalar("bottom", 12, r.bottom);
  v.scalar("width", 16, r.width);
  v.scalar("height", 17, r.height);
  visitList(v, "links", 18, r.links);
  v.scalar("monster", 22, r.monster);
  v.scalar("trap", 23, r.trap);
  v.scalar("trap_uses", 24, r.trap_uses);
  v.scalar("box", 28, r.box);
  v.scalar("treasure", 29, r.treasure);
  v.scalar("stairs", 30, r.stairs);
  v.unused(31, 1);
}

inline constexpr int32_t kFloors = 3;
inline constexpr int32_t kRoomsPerFloor = 7;
inline constexpr int32_t kGridSide = 20;
inline constexpr int32_t kGridCells = kGridSide * kGridSide;

// Cell codes of the floor grid: 0..6 inside of that room slot.
inline constexpr uint8_t kCellWall = 7;
inline constexpr uint8_t kCellCorridor = 254;
inline constexpr uint8_t kCellRock = 255;

// The three floors. Cell (column c, row r) of floor f is grid[f][20 c + r].
struct TDungeon {
  static constexpr uint32_t kSize = 1876;
  std::array<std::array<TRoom, kRoomsPerFloor>, kFloors> rooms{};
  std::array<std::array<uint8_t, kGridCells>, kFloors> grid{};
  uint8_t floor = 0;  // the floor shown and edited now

  uint8_t& cell(int32_t f, int32_t column, int32_t row) {
    return grid[static_cast<size_t>(f)][static_cast<size_t>(column * kGridSide + row)];
  }
  friend bool operator==(const TDungeon&, const TDungeon&) = default;
};

template <class V>
constexpr void visitFields(TDungeon& r, V& v) {
  visitList(v, "rooms", 0, r.rooms);
  visitList(v, "grid", 672, r.grid);
  v.scalar("floor", 1872, r.floor);
  v.unused(1873, 3);
}

inline constexpr int32_t kRosterSlots = 20;

// The captured monsters. Roster entries 0..count-1 are valid.
struct TMonsterHut {
  static constexpr uint32_t kSize = 3868;
  uint8_t capacity = 0;
  uint8_t count = 0;
  int32_t tax = 0;
  std::array<TMonsterData, kRosterSlots> monsters{};
  std::array<uint8_t, kRosterSlots> placed{};  // 1 = placed in a room
  friend bool operator==(const TMonsterHut&, const TMonsterHut&) = default;
};

template <class V>
constexpr void visitFields(TMonsterHut& r, V& v) {
  v.scalar("capacity", 0, r.capacity);
  v.scalar("count", 1, r.count);
  v.unused(2, 2);
  v.scalar("tax", 4, r.tax);
  visitList(v, "monsters", 8, r.monsters);
  visitList(v, "placed", 3848, r.placed);
}

static_assert(layoutIsExact<THeroStatus>());
static_assert(layoutIsExact<TStock>());
static_assert(layoutIsExact<TRoom>());
static_assert(layoutIsExact<TDungeon>());
static_assert(layoutIsExact<TMonsterHut>());
