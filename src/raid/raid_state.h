#pragma once
// The working record of one raid and where the raid stands: the party's own copy, the rooms it
// has entered, the walk to the next room, the step and the rooms it works on. Kept only while
// the raid runs; the runner's dump reads it.
#include <array>
#include <cstdint>

#include "dungeon/floor_model.h"
#include "dungeon/walk_path.h"
#include "state/table_records.h"

inline constexpr int32_t kHistoryEntries = 46;
inline constexpr int32_t kLostCode = 999;  // nextRoom: the party is lost

struct TRaidState {
  TPartyData party;  // the raid's copy: taken slots and the members' order change
  std::array<int32_t, kHistoryEntries> history{};  // room codes floor x 100 + slot, -1 empty
  uint8_t heading_home = 1;  // 1 while exploring, 0 once the party heads for the exit
  std::array<TCell, kWalkPathCells> path{};
  int32_t path_last = -1;
};

// The state at the start of a raid of the party: only the entrance entered, exploring.
TRaidState raidStart(const TPartyData& party);

// The raid's steps, by the game's numbers (8, 9, 14 and 16 do not occur).
enum TRaidStep : int32_t {
  kStepIntro = 0,
  kStepChoose = 1,
  kStepMove = 2,
  kStepTrap = 3,
  kStepMonster = 4,
  kStepTreasure = 5,
  kStepDefeated = 6,
  kStepFell = 7,
  kStepIdle = 10,
  kStepWipedOut = 11,
  kStepReturned = 12,
  kStepLost = 13,
  kStepCleanUp = 15,
  kStepFinished = 17,
};

// "intro", "choose", ... for the dump.
const char* raidStepName(int32_t step);

struct TRaidRoom {
  int32_t floor = 0;
  int32_t slot = 0;
  friend bool operator==(const TRaidRoom&, const TRaidRoom&) = default;
};

struct TRaidProgress {
  TRaidState state;
  int32_t step = kStepIntro;
  int32_t after_step = kStepChoose;  // where step 7 goes on
  TRaidRoom current;                 // the room the party stands in (step 1)
  TRaidRoom target;                  // the room it goes to and works on
  int32_t code = 0;                  // the target's room code from nextRoom
};

// The raid that runs now, or null.
const TRaidProgress* runningRaid();

// Publishes a raid's progress for its lifetime.
class TRaidPublish {
 public:
  explicit TRaidPublish(const TRaidProgress& progress);
  ~TRaidPublish();
  TRaidPublish(const TRaidPublish&) = delete;
  TRaidPublish& operator=(const TRaidPublish&) = delete;

 private:
  const TRaidProgress* saved_;
};

// The number of used history entries (those before the first -1).
int32_t historyUsed(const TRaidState& s);

// visitor_table entry of members slot i, or null for an empty slot or an index outside the
// table.
TVisitorData* memberOf(TRaidState& s, int32_t i);
const TVisitorData* memberOf(const TRaidState& s, int32_t i);

// The live room of a room code's floor and slot; null when they are outside the dungeon.
TRoom* raidRoom(int32_t floor, int32_t slot);
