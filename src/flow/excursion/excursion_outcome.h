#pragma once
// What an excursion's step comes to: the message the player clicks away, where play goes on,
// and whether the town's music comes back.
#include <string>

#include "flow/main_states.h"
#include "state/table_records.h"

struct TExcursionOutcome {
  std::string message;  // CP932, shown as a message wait; empty for none
  TMainState next = TMainState::kDayMenu;
  bool at_once = false;
  bool town_music = false;  // play the town's tune (entry 0) again
  friend bool operator==(const TExcursionOutcome&, const TExcursionOutcome&) = default;
};

// monster_table[kind], or an empty record for a kind outside the table (the table check
// reports such data; the game must not read past the table).
const TMonsterData& tableMonster(int32_t kind);
