#pragma once
// What passes from one state of the main state machine to the next, one small record per
// activity. The loop owns one for the whole run and hands it to every routine.
#include "flow/construction/construction_context.h"
#include "flow/excursion/excursion_context.h"
#include "flow/shop_day/shop_day_context.h"
#include "flow/trader/trader_context.h"

struct TFlowContext {
  TTraderContext trader;
  TExcursionContext excursion;
  TShopDayContext shop_day;
  TConstructionContext construction;
  // The day the autosave was last written for, so that a return to the day's status within
  // the day writes nothing; and whether the player was told that an autosave failed.
  int32_t autosaved_day = -1;
  bool autosave_failure_told = false;
};
