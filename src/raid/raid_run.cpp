/*
 * Drives one raid from its intro through the clean-up, a step at a time. raidStep carries out
 * p.step and leaves the next one there; after it the loop presents back_picture and waits 10 ms.
 * If a step fails or running drops, the snapshot taken first is put back; otherwise the raid's
 * changes stay.
 */
#include "raid/raid_run.h"

#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/substitute_handlers.h"
#include "input/wait_pace.h"
#include "input/waits.h"
#include "raid/raid_pace_hint.h"
#include "raid/raid_screen.h"
#include "raid/raid_snapshot.h"
#include "raid/raid_steps.h"
#include "sound/game_sounds.h"
#include "state/game_state.h"

TRaidRunResult raidRun(const TPartyData& party) {
  const THandlerScope handlers(Tdf3_click::pair());
  const TPaceScope pace(TPaceKind::Raid);
  // A raid cut off by the program stopping keeps nothing of what it had begun to settle.
  const TRaidSnapshot before = takeRaidSnapshot();
  TRaidProgress p;
  p.state = raidStart(party);
  p.step = kStepIntro;
  dungeon.floor = 0;
  const TRaidPublish publish(p);
  TRaidScreen screen;
  click_result = kModeRaidIdle;
  bool stopped = false;
  TRaidPaceFlash flash;
  // Step 15 is the last that runs, since 17 - 1 = 16 already ends the loop.
  while (p.step < kStepFinished - 1) {
    flash.update(base_picture, back_picture);
    const int32_t was = p.step;
    if (!raidStep(p, screen) || !running) {
      stopped = true;
      break;
    }
    // The lost step follows without a frame or a wait in between.
    if (was == kStepChoose && p.step == kStepLost) continue;  // lost at once
    presentPicture(back_picture);
    WaitTime(10);
    if (!running) {
      stopped = true;
      break;
    }
  }
  stopSounds();
  click_result = kModeRaidIdle;
  if (stopped) {
    restoreRaidSnapshot(before);
    return kRaidStopped;
  }
  return kRaidEnded;
}
