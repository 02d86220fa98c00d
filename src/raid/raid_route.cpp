/*
 * Chooses the room a party enters next and keeps the history that the choice depends on. nextRoom
 * collects the open doors and usable stairs, asks partyGivesUp about the party's will, draws a
 * door if needed, and then lets the retreat and lost rules override the result. A step forward or
 * back out of a dead end appends to the history, while a retreat shortens it. Codes are floor *
 * 100 + slot, with -1 for an unused entry, and the result 0 also stands for walking out.
 */
#include "raid/raid_route.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/random.h"
#include "state/game_state.h"

namespace {

double ratio(int32_t value, int32_t maximum) {
  // A table with a zero maximum would divide by zero; such a visitor counts as spent.
  return maximum > 0 ? static_cast<double>(value) / maximum : 0.0;
}

int32_t roundNear(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// A link the party can walk: a slot of the floor that holds a room.
bool linkOpen(int32_t floor, int32_t link) {
  const TRoom* room = raidRoom(floor, link);
  return room != nullptr && roomInUse(*room);
}

}  // namespace

bool partyGivesUp(const TRaidState& s) {
  const TVisitorData* v = nullptr;
  // The search runs from the back and stops at the first occupied slot, so that one visitor's
  // state speaks for the whole party.
  for (int32_t i = static_cast<int32_t>(TPartyData::kMembers) - 1; i >= 0 && v == nullptr; --i)
    v = memberOf(s, i);
  const int32_t hp = v ? v->hp : 0, hp_max = v ? v->hp_max : 0;
  const int32_t sp = v ? v->sp : 0, sp_max = v ? v->sp_max : 0;
  const int32_t points = v ? v->points : 0;
  const int32_t carried = static_cast<int32_t>(
      std::count_if(s.party.taken.begin(), s.party.taken.end(), [](int32_t t) { return t != -1; }));
  const double h = ratio(hp, hp_max), p = ratio(sp, sp_max);
  // points + 1 is 0 only for a points value of -1, which nothing produces; keep it finite.
  const double reward = points + 1 != 0 ? 1.0 / (points + 1) : 0.0;
  // For temper 0, 10 % HP and 8 % SP give 5 + 4 = 9, below 10, so the party turns back. Temper 3
  // looks at treasures alone: three leave 10 and it goes on, four leave -20 and it gives up.
  switch (s.party.temper) {
    case 0:
      return roundNear(50 * h + 50 * p) < 10;
    case 1:
      return roundNear(100 * p) < 5;
    case 2:
      return roundNear(10 * h + 70 * p) - 10 * carried < 5;
    case 3:
      return 100 - 30 * carried < 5;
    case 4:
      // The last term shrinks as points grow: 0 points add 20, 9 points add 2, so a visitor that
      // has earned much turns back sooner.
      return roundNear(60 * h + 20 * p) + roundNear(20 * reward) < 5;
    case 5:
      return roundNear(30 * h + 30 * p) + roundNear(40 * reward) < 5;
    default:
      return false;
  }
}

// Each pair counts in both orders, so two visits to a room give 2 and three visits give 6. The
// limit in nextRoom is thus passed by a third visit, or by two rooms visited twice.
int32_t historyRepeats(const TRaidState& s) {
  int32_t count = 0;
  for (size_t i = 0; i < s.history.size(); ++i)
    for (size_t j = 0; j < s.history.size(); ++j)
      if (i != j && s.history[i] != -1 && s.history[i] == s.history[j]) ++count;
  return count;
}

void dropLoops(TRaidState& s) {
  auto& h = s.history;
  for (int32_t i = 0; i < kHistoryEntries; ++i)
    for (int32_t j = i; j < kHistoryEntries; ++j) {
      if (j == i || h[static_cast<size_t>(j)] != h[static_cast<size_t>(i)]) continue;
      // Moves what follows the later visit down onto the earlier one: 101, 102, 103, 101, 104
      // becomes 101, 104 when enough unused entries follow.
      for (int32_t k = i; j + k < kHistoryEntries - 1; ++k)
        h[static_cast<size_t>(k)] = h[static_cast<size_t>(j + (k - i))];
    }
}

int32_t stairsArrival(int32_t to, int32_t from) {
  for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
    const TRoom* room = raidRoom(to, s);
    if (roomInUse(*room) && room->stairs == from) return s;
  }
  return -1;
}

int32_t nextRoom(TRaidState& s, int32_t slot, int32_t floor) {
  const TRoom* room = raidRoom(floor, slot);
  if (room == nullptr) return 0;  // a code outside the dungeon: the party walks out
  auto& h = s.history;
  int32_t n = historyUsed(s);
  const int32_t p = n == kHistoryEntries - 1 ? n - 1 : n - 2;

  std::array<bool, kSides> open{};
  for (int32_t k = 0; k < kSides; ++k) open[k] = linkOpen(floor, room->links[k]);
  const int32_t previous = h[static_cast<size_t>(std::max(p, 0))];
  // The door the party came through is closed to the draw, so it goes back that way only at a dead
  // end or in retreat.
  if (previous != -1 && previous / 100 == floor)
    for (int32_t k = 0; k < kSides; ++k)
      if (room->links[k] == previous % 100) open[k] = false;
  const bool any_open = std::any_of(open.begin(), open.end(), [](bool o) { return o; });

  // Stairs to a floor with no stairs back, or to no floor at all, are no way on.
  const int32_t upper = room->stairs;
  const int32_t arrival = upper < kFloors ? stairsArrival(upper, floor) : -1;
  const bool stairs = upper != kNone && arrival >= 0;
  // Stairs are taken only if the room before was on this floor. Otherwise a party that has just
  // arrived would go straight back.
  const bool came_on_this_floor = p < 0 || h[static_cast<size_t>(p)] / 100 == floor;

  const bool gives_up = partyGivesUp(s);
  int32_t choice = 0;
  for (bool decided = false; !decided;) {
    choice = gives_up ? 6 : Random(4);
    decided = choice >= 4 || open[static_cast<size_t>(choice)];
    if (!any_open) {
      choice = 4;
      decided = true;
    }
    // Usable stairs win over a drawn door and over a dead end, but not over a retreat.
    if (choice != 6 && stairs && came_on_this_floor) {
      choice = 5;
      decided = true;
    }
  }

  if (h[kHistoryEntries - 1] != -1) s.heading_home = 0;
  if (historyRepeats(s) > 3) {
    s.heading_home = 0;
    dropLoops(s);
  }
  if (choice == 6) {
    s.heading_home = 0;
    dropLoops(s);
  }
  // Zero means the party is on its way home. Nothing in this function sets it back, so later calls
  // keep retreating.
  if (s.heading_home == 0) choice = 6;
  // Being lost is tested last because a full history must override every other choice; it has no
  // entry left to append to.
  if (h[kHistoryEntries - 1] != -1) choice = 7;

  // dropLoops may have shortened the history, so the earlier count can no longer be used as the
  // place to write.
  n = historyUsed(s);
  auto append = [&](int32_t code) {
    h[static_cast<size_t>(n)] = code;
    return code;
  };
  switch (choice) {
    case 4:
      return n < 2 ? 0 : append(h[static_cast<size_t>(n - 2)]);
    case 5:
      return append(upper * 100 + arrival);
    case 6: {
      if (n < 2) return 0;
      const int32_t code = h[static_cast<size_t>(n - 2)];
      // Dropping the room being left makes each retreat go one further back: 101, 102, 103 returns
      // 102 and keeps 101, 102. With fewer than two entries the party walks out.
      h[static_cast<size_t>(n - 1)] = -1;
      return code;
    }
    case 7:
      return kLostCode;
    default:
      return append(floor * 100 + room->links[static_cast<size_t>(choice)]);
  }
}
