#pragma once
// Day variables that several parts of the game share. They are never saved. (main_state
// belongs to the main state machine, flow/main_state_machine.h.)
#include <cstdint>

extern int32_t visits_today;           // visitors let in since the shop opened, 0..2
extern int32_t day_sales;              // money earned by today's raids
extern int32_t day_anger_change;       // today's change of the demon lord's anger
extern int32_t day_reputation_change;  // today's change of the basic reputation
extern int32_t visiting_party;         // party_table index of the next raid's party

// The three day totals and visits_today back to 0 (the shop opens).
void resetDayTotals();
