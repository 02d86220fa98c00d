#pragma once
// One exchange of blows between a placed monster and the leading visitor, scaled by the order
// the player gave the monster, and the experience the monster takes from it.
#include <cstdint>
#include <string>

#include "state/table_records.h"

// The factor of a monster's attack order: 10 %, 50 %, 100 %, 150 %, 200 %. An order the
// construction menu cannot give fights at 100 %.
double orderFactor(int32_t order);

struct TRaidExchange {
  int32_t to_visitor = 0;    // d1, the monster's blow
  int32_t to_monster = 0;    // d2, the visitor's blow
  std::string monster_text;  // CP932
  std::string visitor_text;
};

// Draws the monster's base damage first, then the visitor's. A fighter without SP strikes for 0.
// The visitor's bonus fields do not count here.
TRaidExchange raidExchange(const TMonsterData& m, const TVisitorData& l);

// The experience a monster of the level takes from a blow of x.
int32_t raidExp(int32_t level, int32_t x);

// The text of a fighter too tired to strike, and what the message box looks for in it.
std::string tiredText(const std::string& name_cp932);
bool isTiredText(const std::string& text_cp932);
