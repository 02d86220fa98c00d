// The splash, the title picture with its two buttons, new game and continue.
#include "flow/title/title_states.h"

#include <cstdio>

#include "dungeon/grid_agreement.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "screens/slot_screen.h"
#include "screens/title_screen.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_slots.h"

TStep stateSplash(TFlowContext&) {
  // A failed wait leads back to this state, which starts again from its first line, so newGame and
  // the drawing below may run more than once.
  if (!WaitTime(10)) return goTo(TMainState::kSplash);
  newGame();
  drawSplashPicture(back_picture);
  presentPicture(back_picture);
  if (!WaitTime(1500)) return goTo(TMainState::kSplash);
  return goTo(TMainState::kTitlePicture);
}

TStep stateTitlePicture(TFlowContext&) {
  drawTitlePicture(base_picture);
  // back_picture is both the target and the old picture, which works because the slide first
  // copies the old content aside. Direction 0 brings the title in from the top, in 60 steps of 10
  // ms, about 0.6 s.
  bm_slideDraw(base_picture, back_picture, 0, 60, kWholeScreen, back_picture);
  // The slide returns nothing, so a stop during it shows only in running.
  if (!running) return goTo(TMainState::kTitlePicture);
  drawTitleButtons(back_picture);
  // The buttons were drawn after the slide and into back_picture alone; this copy puts them into
  // base_picture too, before the menu state takes over.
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

TStep stateNewGame(TFlowContext& ctx) {
  newGame();
  ctx.autosaved_day = -1;  // another game: its first day is saved too
  return goTo(TMainState::kStoryCheck);
}

namespace {

// The rooms are the truth: a loaded grid that disagrees with them would send the raids along
// walls that are not there.
void layOutStaleGrids(int32_t slot) {
  const int32_t changed = rebuildStaleGrids(dungeon);
  if (changed > 0)
    std::fprintf(stderr,
                 "velmor: %s: %d cells of the grids disagreed with the rooms; the grids were "
                 "laid out again from the rooms\n",
                 hostPath(slot == kAutosaveSlot ? autosavePath(saveFolder())
                                                : saveSlotPath(saveFolder(), slot))
                     .c_str(), changed);
}

}  // namespace

TStep stateContinue(TFlowContext& ctx) {
  showSlotScreen(slotRects(saveFolder(), true));
  // An autosave in any state but empty gets its box and its hit rect. Both come after the slot
  // screen, so the picture has to be presented again.
  if (autosaveFile(saveFolder()) != TSlotFile::kEmpty) {
    drawAutosaveBox(back_picture, saveFolder());
    menu_rects[kAutosaveSlot] = {kAutosaveBox, 0};
    setHitLabel(menu_rects.data(), kAutosaveSlot, autosaveText(saveFolder()));
    presentPicture(back_picture);
  }
  if (!WaitChoice(kModePlainMenu)) return goTo(TMainState::kContinue);
  const int32_t picked = loadPicked(click_result, choice_index);
  // Only kDone goes on to the lines below; the other outcomes leave for the title menu or show
  // this screen again.
  switch (continueStep(saveFolder(), picked).outcome) {
    case TSlotOutcome::kCancelled:
      return goTo(TMainState::kTitleMenu);
    case TSlotOutcome::kShowAgain:
      return goTo(TMainState::kContinue);
    case TSlotOutcome::kDone:
      break;
  }
  // This has to follow the finished load, since it works on the dungeon now in force, and precede
  // the story check.
  layOutStaleGrids(picked);
  ctx.autosaved_day = -1;
  return goTo(TMainState::kStoryCheck);
}
