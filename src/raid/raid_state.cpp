/*
 * Sets up a raid's record, resolves its member slots and room codes to entries of the live tables,
 * and holds the pointer through which the running raid can be read.
 */
#include "raid/raid_state.h"

#include "state/data_tables.h"
#include "state/game_state.h"

namespace {
const TRaidProgress* running_raid = nullptr;
}  // namespace

TRaidState raidStart(const TPartyData& party) {
  TRaidState s;
  s.party = party;
  s.history.fill(-1);
  // Code 0 is floor 0, slot 0, the entrance, so historyUsed gives 1 at the start.
  s.history[0] = 0;
  s.heading_home = 1;
  s.path.fill(TCell{0, 0});
  s.path_last = -1;
  return s;
}

const char* raidStepName(int32_t step) {
  switch (step) {
    case kStepIntro:
      return "intro";
    case kStepChoose:
      return "choose";
    case kStepMove:
      return "move";
    case kStepTrap:
      return "trap";
    case kStepMonster:
      return "monster";
    case kStepTreasure:
      return "treasure";
    case kStepDefeated:
      return "monster_defeated";
    case kStepFell:
      return "visitor_fell";
    case kStepIdle:
      return "idle";
    case kStepWipedOut:
      return "wiped_out";
    case kStepReturned:
      return "returned";
    case kStepLost:
      return "lost";
    case kStepCleanUp:
      return "clean_up";
    case kStepFinished:
      return "finished";
    default:
      return "unknown";
  }
}

const TRaidProgress* runningRaid() { return running_raid; }

// Keeps the pointer found here and puts it back at the end, so nested publications unwind in
// order. Only the address is stored: the progress must outlive this object.
TRaidPublish::TRaidPublish(const TRaidProgress& progress) : saved_(running_raid) {
  running_raid = &progress;
}
TRaidPublish::~TRaidPublish() { running_raid = saved_; }

// A history of 0, 3, 102, -1 gives 3; one with no -1 left gives kHistoryEntries, because the bound
// is tested before the read.
int32_t historyUsed(const TRaidState& s) {
  int32_t n = 0;
  while (n < kHistoryEntries && s.history[static_cast<size_t>(n)] != -1) ++n;
  return n;
}

const TVisitorData* memberOf(const TRaidState& s, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(TPartyData::kMembers)) return nullptr;
  const int32_t v = s.party.members[static_cast<size_t>(i)];
  if (v < 0 || v >= static_cast<int32_t>(kVisitorCapacity)) return nullptr;
  return &visitor_table[static_cast<size_t>(v)];
}

// The cast is sound because visitor_table itself is not const. Writes through the result change
// that shared table, not the raid's record.
TVisitorData* memberOf(TRaidState& s, int32_t i) {
  return const_cast<TVisitorData*>(memberOf(static_cast<const TRaidState&>(s), i));
}

TRoom* raidRoom(int32_t floor, int32_t slot) {
  if (floor < 0 || floor >= kFloors || slot < 0 || slot >= kRoomsPerFloor) return nullptr;
  return &roomOf(dungeon, floor, slot);
}
