// The splash, the title picture with its two buttons, new game and continue.
#include "flow/title/title_states.h"

#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "screens/slot_screen.h"
#include "screens/title_screen.h"
#include "state/game_state.h"
#include "state/save_slots.h"

TStep stateSplash(TFlowContext&) {
  if (!WaitTime(10)) return goTo(TMainState::kSplash);
  newGame();
  drawSplashPicture(back_picture);
  presentPicture(back_picture);
  if (!WaitTime(1500)) return goTo(TMainState::kSplash);
  return goTo(TMainState::kTitlePicture);
}

TStep stateTitlePicture(TFlowContext&) {
  drawTitlePicture(base_picture);
  bm_slideDraw(base_picture, back_picture, 0, 60, kWholeScreen, back_picture);
  if (!running) return goTo(TMainState::kTitlePicture);
  drawTitleButtons(back_picture);
  base_picture.copyRect(kWholeScreen, back_picture, kWholeScreen);
  return goTo(TMainState::kTitleMenu);
}

TStep stateTitleMenu(TFlowContext&) {
  backFromBase();
  enterMenu(kTitleButtons, titleLabels());
  presentPicture(back_picture);
  if (!WaitChoice(kModePlainMenu)) return goTo(TMainState::kTitleMenu);
  switch (menuChoice()) {
    case 0:
      return goTo(TMainState::kNewGame);
    case 1:
      return goTo(TMainState::kContinue);
    default:
      return goTo(TMainState::kTitleMenu);
  }
}

TStep stateNewGame(TFlowContext&) {
  newGame();
  return goTo(TMainState::kStoryCheck);
}

TStep stateContinue(TFlowContext&) {
  showSlotScreen(slotRects(saveFolder(), true));
  if (!WaitChoice(kModePlainMenu)) return goTo(TMainState::kContinue);
  switch (continueStep(saveFolder(), slotPicked(click_result, choice_index)).outcome) {
    case TSlotOutcome::kCancelled:
      return goTo(TMainState::kTitleMenu);
    case TSlotOutcome::kShowAgain:
      return goTo(TMainState::kContinue);
    case TSlotOutcome::kDone:
      break;
  }
  return goTo(TMainState::kStoryCheck);
}
