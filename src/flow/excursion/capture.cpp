/*
 * Picks the monster for a capture, turns the battle's result into the next step and swaps monsters
 * when the hut is full. A win either adds the monster at once or leads to the release list, where
 * releaseMonster completes the capture. Until then the new monster is not in the hut, and the
 * caller has to pass the same kind to each function.
 */
#include "flow/excursion/capture.h"

#include <algorithm>

#include "flow/excursion/ruin_hunt.h"
#include "platform/random.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

int32_t captureKind(int32_t ground) {
  if (ground < 0 || static_cast<size_t>(ground) >= capture_table.size()) return 0;
  const TCaptureData& g = capture_table[static_cast<size_t>(ground)];
  // Counted in 64 bits so that kinds far apart cannot overflow. Kinds 3 to 5 give a span of 3; a
  // reversed 5 to 3 gives -1, which the clamp raises to 0.
  const int64_t span = static_cast<int64_t>(g.last_kind) - g.first_kind + 1;
  return g.first_kind + Random(static_cast<int32_t>(std::clamp<int64_t>(span, 0, INT32_MAX)));
}

bool hutFull() {
  // addMonster never fills more than the roster's slots, whatever the capacity says.
  return hut.count >= std::min<int32_t>(hut.capacity, static_cast<int32_t>(kRosterSlots));
}

// Only a win gets past the switch. A result not named here, such as a stopped battle, gives the
// default outcome: no message, no music, day menu.
TExcursionOutcome captureOutcome(int32_t kind, THeroBattleResult result) {
  switch (result) {
    case kBattleLost:
      return {lostText(true), TMainState::kDayMenu, false, true};
    case kBattleEscaped:
      return {escapedText(true), TMainState::kDayMenu, false, true};
    case kBattleWon:
      break;
    default:
      return {};
  }
  const TMonsterData& m = tableMonster(kind);
  // Checked before addMonster, so a full hut is left untouched. The town's tune waits too, until
  // the release is settled.
  if (hutFull()) return {hutFullText(), TMainState::kCaptureRelease, false, false};
  addMonster(kind);
  return {m.name + sj("の捕獲に成功しました！！"), TMainState::kDayMenu, false, true};
}

// The new monster stands right behind the roster names, at the index releaseMonster compares with
// its count.
std::vector<std::string> releaseList(int32_t kind) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < hut.count && i < static_cast<int32_t>(kRosterSlots); ++i)
    names.push_back(hut.monsters[static_cast<size_t>(i)].name);
  names.push_back(tableMonster(kind).name);
  return names;
}

std::string hutFullText() {
  return sj("飼育場所が一杯です。\r野に放つモンスターを決めてください。");
}

// With four monsters in the hut, 0 to 3 free that monster, 4 gives up the new one, and any other
// index changes nothing and stays on the list.
TExcursionOutcome releaseMonster(int32_t i, int32_t kind) {
  const int32_t count = std::min<int32_t>(hut.count, static_cast<int32_t>(kRosterSlots));
  if (i >= 0 && i < count) {
    // The name is read before removeMonster, since the slot need not hold this monster afterwards.
    // Removing comes before adding because the full hut has no slot to spare.
    const std::string text =
        hut.monsters[static_cast<size_t>(i)].name + sj("を野に放ちました。(Please Click!!)");
    removeMonster(i);
    addMonster(kind);
    return {text, TMainState::kDayMenu, false, true};
  }
  if (i == count)
    return {tableMonster(kind).name + sj("をあきらめました。(Please Click!!)"),
            TMainState::kDayMenu, false, true};
  return {{}, TMainState::kCaptureRelease, false, false};
}
