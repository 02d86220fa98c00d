/*
 * Holds the four global records of the running game and keeps them consistent with each other.
 * Roster entries are packed from index 0 and a room names its monster by roster index, so a new
 * monster goes at the end and a removal has to renumber the rooms. newGame clears the records
 * first, then fills them. The treasure and feed queries scan rooms, stock and roster on each call,
 * while applyEquipment stores its result in the hero.
 */
#include "state/game_state.h"

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"
#include "state/data_tables.h"
#include "text/cp932.h"

THeroStatus hero;
TStock stock;
TDungeon dungeon;
TMonsterHut hut;

namespace {

void parameterError() { showMessage(sj("パラメータの値に誤りがあります。")); }

TRoom emptyRoom() {
  TRoom r;
  // A left of -1 marks a room as unused; the save check then skips the rectangle unless the room
  // has stairs.
  r.left = r.top = r.right = r.bottom = -1;
  r.links.fill(-1);
  r.monster = r.trap = r.box = r.treasure = r.stairs = kNone;
  return r;
}

template <class F>
void forEachRoom(F&& f) {
  for (auto& floor_rooms : dungeon.rooms)
    for (TRoom& room : floor_rooms) f(room);
}

}  // namespace

void newGame() {
  hero = {};
  stock = {};
  dungeon = {};
  hut = {};

  hero.hp = hero.hp_max = 50;
  hero.sp = hero.sp_max = 4;
  hero.attack = hero.defence = hero.speed = 10;
  hero.level = 1;
  hero.money = 300;
  hero.stage = 0;
  hero.equipped = -1;
  hero.day = 0;

  // Set before the two addMonster calls, which would be refused while the capacity is still 0.
  hut.capacity = 4;
  hut.count = 0;
  addMonster(0);
  addMonster(1);

  stock.room_builds.fill(-1);
  stock.room_builds[0] = room_kind_table[0].builds;

  for (auto& floor_grid : dungeon.grid) floor_grid.fill(kCellRock);
  forEachRoom([](TRoom& room) { room = emptyRoom(); });
  TRoom& entrance = dungeon.rooms[0][0];
  entrance.left = 1;
  entrance.top = 1;
  entrance.right = 3;
  entrance.bottom = 3;
  entrance.width = 3;
  entrance.height = 3;
  for (int32_t c = 1; c <= 3; ++c)
    for (int32_t r = 1; r <= 3; ++r) dungeon.cell(0, c, r) = kCellWall;
  // The loop has just made all nine cells wall, so the centre has to be written after it.
  dungeon.cell(0, 2, 2) = 0;
}

bool addMonster(int32_t kind) {
  // The hut never holds more than its 20 roster slots, whatever its capacity says.
  if (hut.count + 1 > hut.capacity || hut.count >= kRosterSlots || kind < 0 ||
      kind >= static_cast<int32_t>(monster_table.size())) {
    parameterError();
    return false;
  }
  // count is also the index of the next free slot, so it is raised only once the slot is filled.
  TMonsterData& entry = hut.monsters[hut.count];
  entry = monster_table[static_cast<size_t>(kind)];
  entry.exp = 0;
  hut.placed[hut.count] = 0;
  ++hut.count;
  return true;
}

bool removeMonster(int32_t index) {
  const int32_t count = std::min<int32_t>(hut.count, kRosterSlots);
  if (index < 0 || index >= count) {
    parameterError();
    return false;
  }
  // Removing 2 empties a room holding 2 and turns 3 into 2 and 5 into 4. kNone is passed over
  // first, or it would be counted down like a later index.
  forEachRoom([index](TRoom& room) {
    if (room.monster == kNone) return;
    if (room.monster == index) {
      room.monster = kNone;
    } else if (room.monster > index) {
      --room.monster;
    }
  });
  if (index == count - 1) {
    hut.placed[static_cast<size_t>(index)] = 0;
  } else {
    // monsters and placed move together. The slot past the new end keeps its old contents, which
    // addMonster overwrites before count covers it again.
    for (int32_t i = index; i + 1 < count; ++i) {
      hut.monsters[static_cast<size_t>(i)] = hut.monsters[static_cast<size_t>(i + 1)];
      hut.placed[static_cast<size_t>(i)] = hut.placed[static_cast<size_t>(i + 1)];
    }
  }
  --hut.count;
  return true;
}

bool placedAnywhere(int32_t treasure) {
  // kNone is what a room without treasure holds, so searching for it would match such rooms.
  if (treasure < 0 || treasure >= kNone) return false;
  for (const auto& floor_rooms : dungeon.rooms)
    for (const TRoom& room : floor_rooms)
      if (room.treasure == treasure) return true;
  return false;
}

bool treasureInUse(int32_t treasure) {
  if (treasure < 0) return false;  // -1 is "none", also in `equipped`
  if (isStoreKind(treasure) && stock.items[static_cast<size_t>(treasure)] == 1) return true;
  return placedAnywhere(treasure) || hero.equipped == treasure;
}

int32_t feedTotal() {
  // Summed wide: a save may hold any feed values, and their sum must not overflow.
  int64_t total = 0;
  const int32_t count = std::min<int32_t>(hut.count, kRosterSlots);
  for (int32_t i = 0; i < count; ++i) total += hut.monsters[static_cast<size_t>(i)].feed;
  // Two feeds of 2000000000 add up to 4000000000 and give 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int32_t treasureReputation() {
  int32_t sum = 0;
  for (const auto& floor_rooms : dungeon.rooms)
    for (const TRoom& room : floor_rooms)
      if (room.treasure != kNone && room.treasure < item_table.size())
        sum += item_table[room.treasure].rating;
  return std::min(sum, 500);
}

void applyEquipment() {
  const int32_t e = hero.equipped;
  if (e < 0 || e >= static_cast<int32_t>(item_table.size())) {
    // The bonuses are overwritten, not added up, so repeated calls are harmless, but a change of
    // equipped shows only after another call.
    hero.hp_bonus = hero.sp_bonus = hero.attack_bonus = hero.defence_bonus = hero.speed_bonus = 0;
    return;
  }
  const TItemData& item = item_table[static_cast<size_t>(e)];
  hero.hp_bonus = item.hp_bonus;
  hero.sp_bonus = item.sp_bonus;
  hero.attack_bonus = item.attack_bonus;
  hero.defence_bonus = item.defence_bonus;
  hero.speed_bonus = item.speed_bonus;
}
