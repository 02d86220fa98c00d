/*
 * Ranks monsters by one strength number and lets it settle three choices: which waiting monster to
 * place, whether a ground's catch is worth having, and which entry of a full hut's release list to
 * click. The small room's size limit comes into all three, so a strong monster that is too big
 * gains nothing by its strength.
 */
#include "hut_plan.h"

#include <algorithm>
#include <string>

#include "game_tables.h"
#include "planned_strategy.h"

int64_t strength(const TMonsterView& m) { return m.attack * 2 + m.defence + m.hp_max / 4; }
int64_t strength(const TMonsterData& m) { return m.attack * 2 + m.defence + m.hp_max / 4; }

std::optional<size_t> bestWaiting(const std::vector<TMonsterView>& roster,
                                  const std::vector<bool>& waiting) {
  std::optional<size_t> best;
  for (size_t k = 0; k < roster.size(); ++k) {
    const TMonsterView& m = roster[k];
    // Doubling the HP avoids a rounded half: 7 of 15 HP gives 14 < 15 and is passed over, 8 of 15
    // is taken.
    if (!waiting[k] || m.size > kSmallRoomCells || m.hp * 2 < m.hp_max) continue;
    if (!best || strength(m) > strength(roster[*best])) best = k;
  }
  return best;
}

bool catchBetter(const TGameView& view, const TMonsterData& kind) {
  if (kind.size > kSmallRoomCells) return false;
  // With an empty roster this stays at INT64_MAX, so the answer is false.
  int64_t weakest = INT64_MAX;
  for (const TMonsterView& r : view.roster()) weakest = std::min(weakest, strength(r));
  return strength(kind) > weakest;
}

size_t releaseChoice(const TGameView& view) {
  const std::vector<TMonsterView> roster = view.roster();
  const std::vector<TTarget>& targets = view.targets();
  size_t entries = 0;
  for (const TTarget& t : targets)
    if (!closingEntry(t.label) && !t.label.empty()) ++entries;
  const size_t newcomer = entries == 0 ? 0 : entries - 1;
  std::optional<size_t> weakest;
  for (const TMonsterView& m : roster)
    if (!m.placed && m.slot < static_cast<int32_t>(newcomer) &&
        (!weakest || strength(m) < strength(roster[*weakest])))
      weakest = static_cast<size_t>(m.slot);
  if (!weakest) return newcomer;
  const std::string newcomer_name = targets.empty() ? "" : targets[newcomer].label;
  // The newcomer is judged by its kind's record, found by its label; on equal strength the
  // newcomer goes.
  for (const TMonsterData& m : monster_table)
    if (!m.name.empty() && nameOf(m) == newcomer_name)
      return m.size > kSmallRoomCells || strength(m) <= strength(roster[*weakest]) ? newcomer
                                                                                   : *weakest;
  return *weakest;
}
