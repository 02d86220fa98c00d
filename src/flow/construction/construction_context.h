#pragma once
// What the construction states pass on: the second room of a corridor, the box chosen before
// its treasure, and the kinds or roster entries behind the names of the list in force.
#include <cstdint>
#include <vector>

struct TConstructionContext {
  int32_t corridor_room2 = -1;
  int32_t chosen_box = -1;
  int32_t chosen_treasure = -1;
  // Entry n of page_list names listed[n]; a closing entry ("罠を解除する"...) follows them.
  std::vector<int32_t> listed;
};
