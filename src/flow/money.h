#pragma once
// The one way the hero's money changes: in 64 bits, held to the int32 range, since a save may
// hold any amount and a sum of charges may be large.
#include <cstdint>

void addMoney(int64_t amount);

// A 64-bit sum held to the int32 range, for the other counters that grow by additions.
int32_t clampToInt32(int64_t value);
