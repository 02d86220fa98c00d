#pragma once
// The numbers of a save held to the ranges the game computes in (state/value_limits.h). A
// damaged or hand-edited value is brought to the nearest end of its range rather than refusing
// the whole game; every change is listed so the loader can say so.
#include <cstdint>
#include <string>
#include <vector>

struct TSaveRecords;

struct TSaveHold {
  std::string field;  // "hero.attack_bonus", "hut.monsters[3].level"
  int32_t was = 0;
  int32_t now = 0;
};

std::vector<TSaveHold> holdSaveValues(TSaveRecords& records);

// "hero.attack_bonus 2147483647 held to 99999"
std::string saveHoldText(const TSaveHold& hold);
