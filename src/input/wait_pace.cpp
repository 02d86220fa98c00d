/*
 * Derives the speed of timed waits from the scope in force, the player's settings and two hurry
 * flags. The factor is worked out afresh per call, so a change counts even mid-wait.
 */
#include "input/wait_pace.h"

#include "platform/player_settings.h"
#include "text/cp932.h"

namespace {

TPaceKind pace_kind = TPaceKind::None;
// Kept apart so that letting go of one leaves the other's hurry in force.
bool hurry_key = false, hurry_button = false;
uint32_t changes = 0;

bool hurried() { return hurry_key || hurry_button; }

TRaidSpeed raidSpeed() {
  return hurried() ? TRaidSpeed::ResultsOnly : playerSettings().raid_speed;
}

}  // namespace

TPaceScope::TPaceScope(TPaceKind kind) : saved_(pace_kind) {
  pace_kind = kind;
  ++changes;
}

TPaceScope::~TPaceScope() {
  pace_kind = saved_;
  ++changes;
}

int32_t paceFactor() {
  switch (pace_kind) {
    case TPaceKind::Raid:
      switch (raidSpeed()) {
        case TRaidSpeed::Normal:
          return 1;
        case TRaidSpeed::Double:
          return 2;
        case TRaidSpeed::Quadruple:
        case TRaidSpeed::ResultsOnly:
          return 4;
      }
      return 1;
    case TPaceKind::Battle:
      return hurried() ? 2 : playerSettings().battle_speed == 2 ? 2 : 1;
    case TPaceKind::None:
      break;
  }
  return 1;
}

bool paceSkipsWalks() {
  return pace_kind == TPaceKind::Raid && raidSpeed() == TRaidSpeed::ResultsOnly;
}

std::string paceName() {
  // Results-only also has factor 4, so it must be told apart before x4 is printed.
  if (paceSkipsWalks()) return sj("速度：結果のみ");
  return sj("速度：") + "x" + std::to_string(paceFactor());
}

uint32_t paceChanges() { return changes; }

void setHurryKey(bool held) {
  // A repeated press of a key already held is not a change.
  if (held != hurry_key) ++changes;
  hurry_key = held;
}

void setHurryButton(bool held) {
  if (held != hurry_button) ++changes;
  hurry_button = held;
}
