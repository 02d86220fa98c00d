/*
 * Writes the running raid as JSON through a dump section: the party record, its visitors, the
 * current step, the rooms, the history and the path, all read from the progress that runningRaid
 * gives.
 */
#include "raid/raid_dump.h"

#include "platform/runner_hooks.h"
#include "raid/raid_state.h"
#include "state/record_json.h"

namespace {

void writeRoom(TJsonWriter& j, const char* name, TRaidRoom r) {
  j.key(name).beginObject();
  j.field("floor", r.floor);
  j.field("slot", r.slot);
  // Floor 3, slot 7 gives 307, the same form of code that the history holds.
  j.field("code", r.floor * 100 + r.slot);
  j.endObject();
}

void writeRaid(TJsonWriter& j) {
  const TRaidProgress* p = runningRaid();
  if (p == nullptr) {
    j.null();
    return;
  }
  const TRaidState& s = p->state;
  j.beginObject();
  j.key("party");
  writeRecordJson(j, s.party);
  j.key("visitors").beginArray();
  for (int32_t i = 0; i < static_cast<int32_t>(TPartyData::kMembers); ++i) {
    const TVisitorData* v = memberOf(s, i);
    // An empty slot is written as null, so a visitor's place in the array stays its member number.
    if (v == nullptr) {
      j.null();
      continue;
    }
    j.beginObject();
    j.field("index", s.party.members[static_cast<size_t>(i)]);
    j.fieldCp932("name", v->name);
    j.field("kind", v->kind);
    j.field("hp", v->hp);
    j.field("hp_max", v->hp_max);
    j.field("sp", v->sp);
    j.field("sp_max", v->sp_max);
    j.field("points", v->points);
    j.endObject();
  }
  j.endArray();
  j.field("step", p->step);
  j.fieldText("step_name", raidStepName(p->step));
  j.field("after_step", p->after_step);
  writeRoom(j, "current", p->current);
  writeRoom(j, "target", p->target);
  j.key("history").beginArray();
  for (int32_t code : s.history) j.number(code);
  j.endArray();
  j.field("heading_home", s.heading_home);
  j.key("path").beginArray();
  // path_last is an inclusive index: 2 writes three cells and -1 writes an empty array. The size
  // test guards the read.
  for (int32_t k = 0; k <= s.path_last && k < static_cast<int32_t>(s.path.size()); ++k)
    j.beginArray()
        .number(s.path[static_cast<size_t>(k)].column)
        .number(s.path[static_cast<size_t>(k)].row)
        .endArray();
  j.endArray();
  j.field("path_last", s.path_last);
  j.endObject();
}

}  // namespace

// Only while a raid runs, so the dumps of every other screen stay as they were.
void registerRaidDump() {
  registerDumpSection("raid", writeRaid, [] { return runningRaid() != nullptr; });
}
