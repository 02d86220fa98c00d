#pragma once
// The texts of a room's contents, shared by its contents screen and its placement panel (CP932,
// "\r" ends a line). A kind outside its table gives an empty text.
#include <cstdint>
#include <string>

#include "state/state_records.h"

std::string trapText(const TRoom& room);
std::string boxText(int32_t box);
std::string treasureText(int32_t item);
// The order of a monster: "10%".."200%" on the placement panel, full-width on the contents
// screen; empty outside 0..4.
std::string orderWord(int32_t order);
std::string orderWordWide(int32_t order);
// The roster entry a room's monster field names, nullptr for none or an entry not in use.
const TMonsterData* roomMonster(const TRoom& room);
