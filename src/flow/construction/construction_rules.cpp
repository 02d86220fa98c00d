/*
 * Holds the rules of construction: what is refused, and what changes when a command goes through.
 * The screens ask for a refusal first, where an empty text means go ahead, and then call the
 * function that changes rooms, stock, roster and money. Those functions mostly repeat only index
 * and stock checks, so prices and free links depend on that order. After a change to the rooms of
 * the floor, or to the floor shown, the grid is rebuilt so that the map follows the records.
 */
#include "flow/construction/construction_rules.h"

#include <algorithm>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_placement.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

std::string clickMessage(const char* utf8) { return sj(utf8); }

// Also rejects -1, the value of a free link, so links can be tested with it directly.
bool validSlot(int32_t slot) { return slot >= 0 && slot < static_cast<int32_t>(kRoomsPerFloor); }

bool linksFull(const TRoom& room) {
  return std::none_of(room.links.begin(), room.links.end(), [](int8_t l) { return l == -1; });
}

// Does nothing when no entry is free; linksFull has to be asked beforehand, or the corridor would
// be recorded at one end only.
void takeFirstFreeLink(TRoom& room, int32_t other) {
  for (int8_t& l : room.links)
    if (l == -1) {
      l = static_cast<int8_t>(other);
      return;
    }
}

// The sum is made in int, so a full byte is capped instead of wrapping to 0.
void addToStore(uint8_t& count) { count = static_cast<uint8_t>(std::min(count + 1, kMaxInStore)); }

// Tests the roster's count as well as its capacity, so a room without a valid monster number never
// reaches the hut arrays.
bool rosterEntry(int32_t m) { return m >= 0 && m < hut.count && m < kRosterSlots; }

// Cuts every link between the room and the rooms it names, on both ends.
void cutLinks(int32_t slot) {
  TRoom& room = currentRoom(slot);
  // The far end is cleared first, because the entry here is the only record of which room to look
  // in.
  for (int8_t& l : room.links) {
    if (validSlot(l))
      for (int8_t& back : currentRoom(l).links)
        if (back == slot) back = -1;
    l = -1;
  }
}

// A build goes back to the first kind of the room's size. When that kind was never learned
// the build goes to the first learned kind of that size, so that no unlearned kind turns into
// a learned one the mentor can no longer teach.
void giveBuildBack(int32_t slot) {
  const int32_t first = roomKindOf(slot);
  if (first < 0) return;
  int32_t kind = first;
  // A negative count means never learned, while 0 means learned with no builds left. Only the
  // negative case needs the search.
  if (stock.room_builds[static_cast<size_t>(first)] < 0) {
    const TRoom& room = currentRoom(slot);
    kind = -1;
    // Example: first is 2 with count -1, and kind 5 has the same size with count 0. The search
    // stops at 5, whose count becomes 1.
    for (int32_t k = first; k < static_cast<int32_t>(kRoomKinds) && kind < 0; ++k) {
      const TRoomKindData& d = room_kind_table[static_cast<size_t>(k)];
      if (d.width == room.width && d.height == room.height &&
          stock.room_builds[static_cast<size_t>(k)] >= 0)
        kind = k;
    }
    // No kind of this size is learned, so the build is dropped.
    if (kind < 0) return;
  }
  int32_t& builds = stock.room_builds[static_cast<size_t>(kind)];
  if (builds < INT32_MAX) ++builds;
}

}  // namespace

// The limits are exclusive: friendship 19 offers only the first order, 20 adds the second, and 60
// offers the first three.
std::array<bool, kOrders> ordersOffered(int32_t friendship) {
  return {true, friendship > 19, friendship > 49, friendship > 299, friendship > 499};
}

bool floorHasRoom() {
  for (int32_t s = 0; s < static_cast<int32_t>(kRoomsPerFloor); ++s)
    if (roomInUse(currentRoom(s))) return true;
  return false;
}

// Slot 0 is the entrance on floor 0 only; on the floors above it is the arrival room that
// buildStairs writes.
bool isEntrance(int32_t slot) { return currentFloor() == 0 && slot == 0; }

std::string corridorRefusal() {
  if (!floorHasRoom()) return clickMessage("通路を繋げる部屋が足りません。(Please Click!!)");
  if (hero.money < kCorridorPrice) return clickMessage("お金が足りません・・・。(Please Click!!)");
  return {};
}

std::string removalRefusal() {
  if (!floorHasRoom()) return clickMessage("撤去する部屋がありません。(Please Click!!)");
  return {};
}

// The argument is a position in the list of buildable kinds, not a kind number. Floor limits are
// checked before the entry, and the price last.
TKindPick pickRoomKind(int32_t k) {
  if (firstEmptySlot() == -1) return {clickMessage("これ以上出来ません。(Please Click!!)")};
  // Floor 0 needs no stairs. Above it, an arrival room counts, as its stairs field names the floor
  // below.
  if (currentFloor() != 0) {
    bool stairs = false;
    for (int32_t s = 0; s < static_cast<int32_t>(kRoomsPerFloor); ++s) {
      const TRoom& room = currentRoom(s);
      if (roomInUse(room) && room.stairs != kNone) stairs = true;
    }
    if (!stairs) return {clickMessage("この階には階段がありません。(Please Click!!)")};
  }
  int32_t kind = -1;
  // The position advances only over kinds with builds left. With counts 1, 0, 2 and position 1,
  // kind 0 is passed, kind 1 is not counted, and kind 2 is taken.
  for (int32_t i = 0, seen = 0; i < static_cast<int32_t>(kRoomKinds); ++i)
    if (stock.room_builds[static_cast<size_t>(i)] > 0 && seen++ == k) {
      kind = i;
      break;
    }
  if (kind < 0) return {};  // no such entry: the list shows again
  if (room_kind_table[static_cast<size_t>(kind)].build_price > hero.money)
    return {clickMessage("お金が足りません・・・。(Please Click!!)"), kind};
  if (stock.room_builds[static_cast<size_t>(kind)] <= 0)
    return {clickMessage("増築回数がありません。(Please Click!!)"), kind};
  return {{}, kind};
}

// placeRoom does the placing inside the condition, after the kind is checked. When it returns -1,
// money and builds stay unchanged. Whether the hero can pay was settled by pickRoomKind.
bool buildRoom(int32_t kind, int32_t cell) {
  if (kind < 0 || kind >= static_cast<int32_t>(kRoomKinds) || placeRoom(kind, cell) == -1)
    return false;
  rebuildGrid();
  hero.money -= room_kind_table[static_cast<size_t>(kind)].build_price;
  --stock.room_builds[static_cast<size_t>(kind)];
  return true;
}

std::string linkFirstRefusal(int32_t first) {
  if (!validSlot(first)) return clickMessage("通路を繋げる部屋が足りません。(Please Click!!)");
  if (linksFull(currentRoom(first)))
    return clickMessage("この部屋はこれ以上通路を繋げません。(Please Click!!)");
  return {};
}

// Assumes the first room has already passed linkFirstRefusal, since its slot is used without a
// check.
std::string linkSecondRefusal(int32_t first, int32_t second) {
  if (!validSlot(second) || second == first)
    return clickMessage("通路を繋げる部屋が足りません。(Please Click!!)");
  if (linksFull(currentRoom(second)))
    return clickMessage("この部屋はこれ以上通路を繋げません。(Please Click!!)");
  const auto& links = currentRoom(first).links;
  if (std::find(links.begin(), links.end(), second) != links.end())
    return clickMessage("すでに通路が繋がっています。(Please Click!!)");
  return {};
}

// Each room uses its own first free entry, so the two ends can sit at different indices. If room 2
// has entry 0 taken and room 7 has none, room 2 gets 7 in entry 1 and room 7 gets 2 in entry 0.
void linkRooms(int32_t first, int32_t second) {
  takeFirstFreeLink(currentRoom(first), second);
  takeFirstFreeLink(currentRoom(second), first);
  rebuildGrid();
  hero.money -= kCorridorPrice;
}

// The far end is searched by slot number, because its index need not match the side given here. No
// money comes back.
void removeCorridor(int32_t slot, int32_t side) {
  if (!validSlot(slot) || side < 0 || side >= kSides) return;
  TRoom& room = currentRoom(slot);
  const int32_t other = room.links[static_cast<size_t>(side)];
  if (validSlot(other))
    for (int8_t& back : currentRoom(other).links)
      if (back == slot) back = -1;
  room.links[static_cast<size_t>(side)] = -1;
  rebuildGrid();
}

std::string dismantleRefusal(int32_t slot) {
  if (isEntrance(slot)) return clickMessage("入り口は撤去出来ません。(Please Click!!)");
  const TRoom& room = currentRoom(slot);
  // The stairs field holds the number of the floor the stairs lead to, so a smaller number than
  // the current floor marks an arrival room.
  if (room.stairs != kNone && room.stairs < currentFloor())
    return clickMessage("階段のある部屋の撤去は下の部屋を撤去。(Please Click!!)");
  if (room.stairs != kNone) {
    const int32_t above = room.stairs;
    for (int32_t s = 0;
         above < static_cast<int32_t>(kFloors) && s < static_cast<int32_t>(kRoomsPerFloor); ++s)
      if (roomInUse(roomOf(dungeon, above, s)))
        return clickMessage("上の階に部屋が存在します。(Please Click!!)");
  }
  return {};
}

// Contents go back to store before the fields are emptied, since the fields are the only record of
// them. giveBuildBack finds the kind through the slot, so it runs before the edges are cleared.
void dismantleRoom(int32_t slot) {
  if (!validSlot(slot) || !roomInUse(currentRoom(slot))) return;
  cutLinks(slot);
  TRoom& room = currentRoom(slot);
  if (rosterEntry(room.monster)) hut.placed[room.monster] = 0;
  if (isStoreKind(room.trap)) addToStore(stock.traps[room.trap]);
  if (isStoreKind(room.box)) addToStore(stock.boxes[room.box]);
  // A treasure is a flag, not a count: 1 is in store and 0 is out, so it is set where traps and
  // boxes are added.
  if (isStoreKind(room.treasure)) stock.items[room.treasure] = 1;
  room.monster = room.trap = room.box = room.treasure = kNone;
  giveBuildBack(slot);
  room.left = room.top = room.right = room.bottom = -1;
  rebuildGrid();
}

std::string furnishRefusal(int32_t slot) {
  if (isEntrance(slot))
    return clickMessage("ダンジョン入り口には配置出来ません。(Please Clieck!!)");
  return {};
}

std::string orderRefusal(int32_t slot) {
  if (!validSlot(slot) || !rosterEntry(currentRoom(slot).monster))
    return clickMessage("モンスターが配置されていません。(Please Clieck!!)");
  return {};
}

std::string stairsRefusal(int32_t slot) {
  const int32_t floor = currentFloor();
  // Comes first because the checks below look at floor + 1, which must exist.
  if (floor == static_cast<int32_t>(kFloors) - 1)
    return clickMessage("この階では階段は作れません。(Please Clieck!!)");
  if (hero.money < kStairsPrice)
    return clickMessage("階段を作るには300円必要です。(Please Clieck!!)");
  for (int32_t s = 0; s < static_cast<int32_t>(kRoomsPerFloor); ++s) {
    const TRoom& room = currentRoom(s);
    if (roomInUse(room) && room.stairs == floor + 1)
      return clickMessage("この階にはすでに階段があります。(Please Clieck!!)");
  }
  // An arrival room above without stairs below it (a save may hold one) would be overwritten.
  if (roomInUse(roomOf(dungeon, floor + 1, 0)))
    return clickMessage("この階にはすでに階段があります。(Please Clieck!!)");
  // A room has a single stairs field, so an arrival room cannot also take stairs up.
  if (currentRoom(slot).stairs != kNone)
    return clickMessage("この部屋にはすでに階段があります。(Please Clieck!!)");
  return {};
}

// Expects stairsRefusal to have passed: it overwrites slot 0 of the floor above and takes the
// price without checking either.
void buildStairs(int32_t slot) {
  const int32_t floor = currentFloor();
  TRoom& room = currentRoom(slot);
  room.stairs = static_cast<uint8_t>(floor + 1);
  const TCell c = centreCell(room);
  TRoom& arrival = roomOf(dungeon, floor + 1, 0);
  // The edges are inclusive. A centre at column 10, row 7 gives columns 9 to 11 and rows 6 to 8,
  // which is the 3 by 3 size set below.
  arrival.left = c.column - 1;
  arrival.top = c.row - 1;
  arrival.right = c.column + 1;
  arrival.bottom = c.row + 1;
  arrival.width = arrival.height = 3;
  arrival.links.fill(-1);
  arrival.monster = arrival.trap = arrival.box = arrival.treasure = kNone;
  arrival.trap_uses = 0;
  arrival.stairs = static_cast<uint8_t>(floor);
  hero.money -= kStairsPrice;
  rebuildGrid();
}

std::vector<int32_t> trapKindsInStore() {
  std::vector<int32_t> v;
  for (int32_t k = 0; k < static_cast<int32_t>(kStoreKinds); ++k)
    if (stock.traps[static_cast<size_t>(k)] > 0) v.push_back(k);
  return v;
}

std::vector<int32_t> boxKindsInStore() {
  std::vector<int32_t> v;
  for (int32_t k = 0; k < static_cast<int32_t>(kStoreKinds); ++k)
    if (stock.boxes[static_cast<size_t>(k)] > 0) v.push_back(k);
  return v;
}

std::vector<int32_t> treasuresInStore() {
  std::vector<int32_t> v;
  for (int32_t k = 0; k < static_cast<int32_t>(kStoreKinds); ++k)
    if (stock.items[static_cast<size_t>(k)] != 0) v.push_back(k);
  return v;
}

// Returns roster indices in roster order, leaving out monsters that already stand in a room.
std::vector<int32_t> waitingMonsters() {
  std::vector<int32_t> v;
  for (int32_t m = 0; m < hut.count && m < kRosterSlots; ++m)
    if (hut.placed[static_cast<size_t>(m)] == 0) v.push_back(m);
  return v;
}

// An old trap is overwritten and does not return to store; the uses start afresh from the trap
// table.
void setTrap(int32_t slot, int32_t kind) {
  if (!isStoreKind(kind) || stock.traps[static_cast<size_t>(kind)] == 0) return;
  TRoom& room = currentRoom(slot);
  room.trap = static_cast<uint8_t>(kind);
  room.trap_uses = trap_table[static_cast<size_t>(kind)].uses;
  --stock.traps[static_cast<size_t>(kind)];
  rebuildGrid();
}

void clearTrap(int32_t slot) {
  currentRoom(slot).trap = kNone;
  rebuildGrid();
}

void returnBox(int32_t slot) {
  TRoom& room = currentRoom(slot);
  if (isStoreKind(room.treasure)) {
    stock.items[room.treasure] = 1;
    if (isStoreKind(room.box)) addToStore(stock.boxes[room.box]);
  }
  room.box = room.treasure = kNone;
  rebuildGrid();
}

void placeBox(int32_t slot, int32_t box, int32_t treasure) {
  if (!isStoreKind(box) || !isStoreKind(treasure) || stock.boxes[static_cast<size_t>(box)] == 0 ||
      stock.items[static_cast<size_t>(treasure)] == 0)
    return;
  // The stock was checked before this return. With one box of kind 2 in store and another in the
  // room, the count goes from 1 to 2 and ends at 1.
  if (isStoreKind(currentRoom(slot).treasure)) returnBox(slot);
  // Nothing between the two writes can fail, so the room and the stock change together.
  TRoom& room = currentRoom(slot);
  room.box = static_cast<uint8_t>(box);
  room.treasure = static_cast<uint8_t>(treasure);
  --stock.boxes[static_cast<size_t>(box)];
  stock.items[static_cast<size_t>(treasure)] = 0;
  rebuildGrid();
}

std::string monsterRefusal(int32_t slot, int32_t roster) {
  const TRoom& room = currentRoom(slot);
  // Only the inside counts, without the outer ring: a 5 by 4 room has 3 times 2, or 6 cells. Size
  // 6 fits and size 7 is refused.
  const int32_t cells = (room.width - 2) * (room.height - 2);
  if (rosterEntry(roster) && hut.monsters[static_cast<size_t>(roster)].size > cells)
    return sj("体格が大きすぎてこの部屋には入りません。(Please Click!!)\r部屋のマス数：") +
           std::to_string(cells) + sj("マス");
  return {};
}

void placeMonster(int32_t slot, int32_t roster) {
  if (!rosterEntry(roster)) return;
  TRoom& room = currentRoom(slot);
  // The old occupant is released before the new one is marked, so placing the same monster again
  // still leaves it marked as placed.
  if (rosterEntry(room.monster)) hut.placed[room.monster] = 0;
  hut.placed[static_cast<size_t>(roster)] = 1;
  room.monster = static_cast<uint8_t>(roster);
  rebuildGrid();
}

void returnMonster(int32_t slot) {
  TRoom& room = currentRoom(slot);
  if (rosterEntry(room.monster)) hut.placed[room.monster] = 0;
  room.monster = kNone;
  rebuildGrid();
}

// The order is kept with the monster, not the room, so it stays when the monster moves, and the
// grid needs no rebuild.
void setOrder(int32_t slot, int32_t order) {
  const int32_t m = currentRoom(slot).monster;
  if (!rosterEntry(m) || order < 0 || order >= static_cast<int32_t>(kOrders)) return;
  hut.monsters[static_cast<size_t>(m)].order = static_cast<uint8_t>(order);
}

void equipTreasure(int32_t treasure) {
  if (!isStoreKind(treasure) || stock.items[static_cast<size_t>(treasure)] == 0) return;
  // The treasure worn so far returns to store before hero.equipped is overwritten. applyEquipment
  // comes last so that it sees the new treasure.
  if (isStoreKind(hero.equipped)) stock.items[static_cast<size_t>(hero.equipped)] = 1;
  stock.items[static_cast<size_t>(treasure)] = 0;
  hero.equipped = treasure;
  applyEquipment();
}

void unequip() {
  if (isStoreKind(hero.equipped)) stock.items[static_cast<size_t>(hero.equipped)] = 1;
  hero.equipped = -1;
  applyEquipment();
}

void switchFloor() {
  // Floors run 0, 1, 2 and back to 0. The grid describes one floor, so it is rebuilt for the new
  // one.
  dungeon.floor = static_cast<uint8_t>(currentFloor() >= 2 ? 0 : currentFloor() + 1);
  rebuildGrid();
}

std::string trapDiscardQuestion() {
  return sj("古い罠は始末します。(はい：左クリック　いいえ：右クリック)");
}

// The price is spelled out in the text and has to be kept in step with kStairsPrice.
std::string stairsQuestion() {
  return sj("本当に階段を設置しますか？<300円>\r(はい：左クリック　いいえ：右クリック)");
}

// The treasure must be a valid item index, as it is used without a check.
std::string equippedMessage(int32_t treasure) {
  return item_table[static_cast<size_t>(treasure)].name + sj("を装備しました。(Please Click!!)");
}
