#pragma once
// What the construction states pass on: the kind being placed and the room being edited, the
// rooms of a corridor, the box chosen before its treasure, and the kinds or roster entries
// behind the names of the list in force.
#include <cstdint>
#include <vector>

struct TConstructionContext {
  int32_t placing_kind = -1;  // the room kind chosen for the room position pick
  int32_t room = 0;           // the room slot being taken down or furnished
  // The runner's dumps show one "room_index": the kind or the room, whichever came last.
  bool kind_came_last = false;
  // The corridor's first room while its second is picked (or a refused first room, which the
  // next first pick passes over); the map pick excludes it.
  int32_t corridor_room = -1;
  int32_t corridor_room2 = -1;
  int32_t chosen_box = -1;
  int32_t chosen_treasure = -1;
  // Entry n of page_list names listed[n]; a closing entry ("罠を解除する"...) follows them.
  std::vector<int32_t> listed;
};
