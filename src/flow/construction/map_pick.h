#pragma once
// The construction screens' picks on the floor map. A right click on the map cancels the pick
// (the window's handlers record choice -1), and construction goes back to its menu.
#include <cstdint>

#include "flow/main_states.h"

constexpr TMainState afterMapPick(int32_t choice, TMainState picked) {
  return choice == -1 ? TMainState::kConstructionMenu : picked;
}
