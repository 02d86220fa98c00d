// The walk: the dice, the walk's scene, and what came of it.
#include "flow/excursion/excursion_states.h"
#include "flow/excursion/walk.h"
#include "flow/flow_screen.h"
#include "platform/data_files.h"
#include "text/cp932.h"

TStep stateWalk(TFlowContext&) {
  stopSounds();
  rollWalk();
  if (!playScene(kWalkScenes, sj("散歩メイン"))) return goTo(TMainState::kWalk);
  applyWalkOutcome();
  return goTo(TMainState::kDayStatus);
}
