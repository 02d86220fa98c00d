#pragma once
// What the trader's states pass on: the entry chosen in the list (state 14), which the deal
// states read.
#include <cstdint>

struct TTraderContext {
  int32_t list_choice = -1;
};
