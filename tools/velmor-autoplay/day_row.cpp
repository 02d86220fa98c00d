/*
 * Formats the day rows as CSV and the end of a game as a single "#" line.
 */
#include "day_row.h"

std::string csvHeader() {
  return "strategy,seed,day,stage,money,reputation,anger,level,huts,rooms,floors,visitors,raids";
}

std::string csvLine(const std::string& strategy, const TDayRow& r) {
  std::string raids;
  for (const std::string& o : r.raids) raids += (raids.empty() ? "" : ";") + o;
  std::string s = strategy + "," + std::to_string(r.seed);
  // These values must keep the order of the names in csvHeader. Raids share the last column,
  // joined by semicolons: "returned;lost".
  for (int64_t n :
       {r.day, r.stage, r.money, r.reputation, r.anger, r.level, r.huts, r.rooms, r.floors, r.visitors})
    s += "," + std::to_string(n);
  return s + "," + raids;
}

std::string summaryLine(const std::string& strategy, const TGameEnd& e) {
  std::string s = "# " + strategy + " seed " + std::to_string(e.seed) + ": " + e.how + " on day " +
                  std::to_string(e.day);
  if (!e.state.empty()) s += " in " + e.state;
  return s;
}
