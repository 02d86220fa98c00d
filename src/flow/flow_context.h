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
};
