#pragma once
// The construction commands' rules on the live game: what each command checks (a refusal is
// the message the player sees, CP932; empty when the command may go on), what it costs and what
// it changes. They work on the current floor and rebuild the grid after every change; the
// states draw and wait.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/corridor_check.h"  // kCorridorPrice

inline constexpr int32_t kStairsPrice = 300;
inline constexpr int32_t kMaxInStore = 9;
inline constexpr size_t kOrders = 5;

// The orders a monster's friendship offers: 10 % always, then above 19, 49, 299 and 499.
std::array<bool, kOrders> ordersOffered(int32_t friendship);

bool floorHasRoom();
bool isEntrance(int32_t slot);  // room 0 of floor 0

// The construction menu's corridor and removal commands.
std::string corridorRefusal();
std::string removalRefusal();

// The room kind of entry k of the buildable kinds' list, or the refusal.
struct TKindPick {
  std::string refusal;
  int32_t kind = -1;
};
TKindPick pickRoomKind(int32_t k);
// Builds a room of the kind with its top-left at the cell and charges its price and one build.
// False (nothing changed) when it does not fit there or no slot is free.
bool buildRoom(int32_t kind, int32_t cell);

// Corridors between two rooms of the current floor.
std::string linkFirstRefusal(int32_t first);
std::string linkSecondRefusal(int32_t first, int32_t second);
// Links the rooms (the first free link of each) and charges the corridor.
void linkRooms(int32_t first, int32_t second);
// Removes the corridor of link entry side 0..3 of the room, on both ends.
void removeCorridor(int32_t slot, int32_t side);

std::string dismantleRefusal(int32_t slot);
// Clears the room's corridors both ways, returns its contents and its build, frees the slot.
void dismantleRoom(int32_t slot);

// The placement commands.
std::string furnishRefusal(int32_t slot);
std::string orderRefusal(int32_t slot);
std::string stairsRefusal(int32_t slot);
// Stairs up from the room, with the arrival room in slot 0 of the floor above; charges them.
void buildStairs(int32_t slot);

// The lists of the placement and equipment commands: kinds and roster entries in order.
std::vector<int32_t> trapKindsInStore();
std::vector<int32_t> boxKindsInStore();
std::vector<int32_t> treasuresInStore();
std::vector<int32_t> waitingMonsters();

void setTrap(int32_t slot, int32_t kind);  // an old trap is discarded
void clearTrap(int32_t slot);              // discarded, not returned
void returnBox(int32_t slot);              // the box and its treasure go back to store
void placeBox(int32_t slot, int32_t box, int32_t treasure);
std::string monsterRefusal(int32_t slot, int32_t roster);
void placeMonster(int32_t slot, int32_t roster);
void returnMonster(int32_t slot);
void setOrder(int32_t slot, int32_t order);

void equipTreasure(int32_t treasure);
void unequip();

// 0 -> 1 -> 2 -> 0.
void switchFloor();

// Messages of the commands that have done their work.
std::string trapDiscardQuestion();
std::string stairsQuestion();
std::string equippedMessage(int32_t treasure);
