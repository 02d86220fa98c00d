#pragma once
// The shop day: the check before opening, at most two visitors and their raids, the end of
// the day and, every fifth day, the end of the month; then the story check.
#include "flow/state_table.h"

TStep stateOpenShop(TFlowContext&);
TStep stateNextVisitor(TFlowContext&);
TStep stateRaid(TFlowContext&);
TStep stateDayEnd(TFlowContext&);
TStep stateMonthEnd(TFlowContext&);
