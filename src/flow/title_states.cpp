// The splash, the title picture with its two buttons, new game and continue.
#include <array>

#include "flow/flow_screen.h"
#include "flow/main_state_machine.h"
#include "flow/states.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "input/waits.h"
#include "platform/files.h"
#include "screens/slot_screen.h"
#include "state/game_state.h"
#include "state/save_slots.h"
#include "text/cp932.h"

namespace {

// The position of a label is its meaning: label i is drawn on kTitleButtons[i] and comes back as
// choice i in stateTitleMenu. The static array is converted once, on the first call.
const std::array<std::string, 2>& titleLabels() {
  static const std::array<std::string, 2> labels{sj("はじめから"), sj("続きから")};
  return labels;
}

// A pack picture drawn at 0,0 of the picture, which keeps its size whatever the entry's is.
void loadScreenPicture(int32_t n, TPicture& picture) {
  // Loading goes into a temporary, so a failed load or an empty entry leaves the picture as it
  // was.
  TPicture loaded;
  if (bm_picLoad(base_folder + "\\data\\pic3.dat", n, loaded) && !loaded.empty())
    picture.draw(0, 0, loaded);
}

}  // namespace

// main_state moves on only after both waits have returned true; an early return leaves it alone,
// and a further run begins again with newGame().
TAfter stateSplash() {
  if (!WaitTime(10)) return TAfter::Present;
  newGame();
  loadScreenPicture(13, back_picture);
  presentPicture(back_picture);
  if (!WaitTime(1500)) return TAfter::Present;
  main_state = kStateTitlePicture;
  return TAfter::Present;
}

TAfter stateTitlePicture() {
  loadScreenPicture(14, base_picture);
  bm_slideDraw(base_picture, back_picture, 0, 60, kWholeScreen, back_picture);
  if (!running) return TAfter::Present;
  TFont font;
  font.size = 18;
  font.color = kBlack;
  // The loop runs over the buttons but also indexes the labels, so kTitleButtons must not have
  // more than the two entries that titleLabels() holds.
  for (size_t i = 0; i < kTitleButtons.size(); ++i)
    bm_edgeTextDraw(titleLabels()[i], kTitleButtons[i], back_picture, font, kWhite);
  // The labels were drawn on back_picture only; this copy puts them into base_picture, from which
  // the menu restores its screen.
  base_picture.copyRect(kWholeScreen, back_picture, kWholeScreen);
  main_state = kStateTitleMenuNo;
  return TAfter::Present;
}

TAfter stateTitleMenu() {
  back_picture.copyRect(kWholeScreen, base_picture, kWholeScreen);
  enterMenu(kTitleButtons, titleLabels());
  presentPicture(back_picture);
  if (!WaitChoice(0)) return TAfter::Present;
  // Any choice other than 0 or 1 leaves main_state unchanged, so the menu stays the current state.
  const int32_t choice = menuChoice();
  if (choice == 0) main_state = kStateNewGame;
  if (choice == 1) main_state = kStateContinueNo;
  return TAfter::Present;
}

TAfter stateNewGame() {
  newGame();
  main_state = kStateStory;
  return TAfter::Present;
}

TAfter stateContinue() {
  drawSlotScreen(back_picture);
  const std::array<TRect, kSlotCount> rects = slotRects(base_folder, true);
  std::array<std::string, kSlotCount> labels;
  // Rectangle s and label s must belong to the same slot, since the menu takes both arrays side by
  // side.
  for (int32_t s = 0; s < kSlotCount; ++s)
    labels[static_cast<size_t>(s)] = slotText(base_folder, s);
  enterMenu(rects, labels);
  presentPicture(back_picture);
  if (!WaitChoice(0)) return TAfter::Present;
  main_state = continueStep(base_folder, slotPicked(click_result, choice_index)).next_state;
  return TAfter::Present;
}
