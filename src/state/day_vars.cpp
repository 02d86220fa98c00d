/*
 * Defines the shared day counters; resetDayTotals leaves visiting_party with whatever value it
 * had.
 */
#include "state/day_vars.h"

int32_t visits_today = 0;
int32_t day_sales = 0;
int32_t day_anger_change = 0;
int32_t day_reputation_change = 0;
int32_t visiting_party = 0;

void resetDayTotals() {
  visits_today = 0;
  day_sales = 0;
  day_anger_change = 0;
  day_reputation_change = 0;
}
