#include "game_sections.h"

#include "battle/battle_dump.h"
#include "flow/construction/construction_dump.h"
#include "flow/main_state_machine.h"
#include "platform/json_writer.h"
#include "platform/runner_hooks.h"
#include "raid/raid_dump.h"
#include "platform/look_setting.h"
#include "scene/adv_dump.h"
#include "screens/bill_lines.h"
#include "state/game_state.h"
#include "state/day_vars.h"
#include "state/state_json.h"

namespace {

// The shop day's states, 64..67 and 69 (68 is the day menu's save, which has no day totals).
bool shopDayRuns() {
  const int32_t s = static_cast<int32_t>(main_state);
  return (s >= static_cast<int32_t>(TMainState::kOpenShop) &&
          s <= static_cast<int32_t>(TMainState::kDayEnd)) ||
         s == static_cast<int32_t>(TMainState::kMonthEnd);
}

void writeDayTotals(TJsonWriter& j) {
  j.beginObject();
  j.field("visits_today", visits_today);
  j.field("day_sales", day_sales);
  j.field("day_anger_change", day_anger_change);
  j.field("day_reputation_change", day_reputation_change);
  j.field("visiting_party", visiting_party);
  j.endObject();
}

// What the enhanced status panel announces of the coming month, as the panel computes it.
void writeBill(TJsonWriter& j) {
  const TMonthCharges c = monthCharges();
  j.beginObject();
  j.field("days_left", daysUntilSettlement(hero.day));
  j.field("repayment", c.repayment);
  j.field("tax", c.tax);
  j.field("feed", c.feed);
  j.field("total", c.total);
  j.field("short_of_money", billLines(c, hero.day, hero.money).short_of_money ? 1 : 0);
  j.endObject();
}

}  // namespace

void registerGameDumpSections() {
  // In the dump's order; asked for by name, since the order of static objects across the
  // libraries is not fixed.
  registerSceneDump();
  registerStateWithRunner();
  registerBattleDump();
  registerConstructionDump();
  // Only during the shop day, so the town's dumps stay as they were.
  registerDumpSection("day", writeDayTotals, shopDayRuns);
  registerRaidDump();
  // Only in the enhanced look, which shows it; the classic dumps stay as they were.
  registerDumpSection("month_bill", writeBill, [] { return !classicLook(); });
}
