/*
 * Looks through the room slots of each floor for lonely rooms and words the refusal from the last
 * one found.
 */
#include "dungeon/corridor_check.h"

#include "dungeon/floor_model.h"
#include "state/game_state.h"
#include "text/cp932.h"

std::vector<TLonelyRoom> roomsWithoutWay(const TDungeon& d) {
  std::vector<TLonelyRoom> lonely;
  for (int32_t f = 0; f < kFloors; ++f)
    for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
      const TRoom& room = roomOf(d, f, s);
      // Slot 0 of floor 0 is the entrance; stairs on a room make its links irrelevant.
      if ((f == 0 && s == 0) || !roomInUse(room) || room.stairs != kNone) continue;
      bool linked = false;
      for (int8_t link : room.links) linked = linked || link != -1;
      if (!linked) lonely.push_back({f, s});
    }
  return lonely;
}

std::string checkCorridorsOf(const TDungeon& d) {
  const std::vector<TLonelyRoom> lonely = roomsWithoutWay(d);
  if (lonely.empty()) return {};
  // The scan goes upwards, so the last entry lies on the highest floor: lonely rooms on floors 0
  // and 2 give 2, shown as 3.
  return std::to_string(lonely.back().floor + 1) + sj("階の部屋に通路がない部屋があります。") +
         "\r" + sj("増改築で通路（") + std::to_string(kCorridorPrice) +
         sj("円）を繋ぐか、その部屋を撤去して下さい。(Please Click!!)");
}

std::string checkCorridors() { return checkCorridorsOf(dungeon); }
