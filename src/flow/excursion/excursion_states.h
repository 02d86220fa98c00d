#pragma once
// The excursions' states: the treasure hunt (20..23), the capture (24..27), the mentor
// (30..33) and the walk (35).
#include "flow/state_table.h"

TStep stateRuinList(TFlowContext&);
TStep stateRuinChosen(TFlowContext&);
TStep stateRuinEnter(TFlowContext&);
TStep stateRuinBattle(TFlowContext&);
TStep stateGroundList(TFlowContext&);
TStep stateGroundChosen(TFlowContext&);
TStep stateCaptureBattle(TFlowContext&);
TStep stateCaptureRelease(TFlowContext&);
TStep stateMentorArrive(TFlowContext&);
TStep stateMentorServices(TFlowContext&);
TStep stateMentorKnowledge(TFlowContext&);
TStep stateMentorHealing(TFlowContext&);
TStep stateWalk(TFlowContext&);
