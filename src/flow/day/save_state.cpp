// The day menu's save command.
#include <array>

#include "flow/day/day_states.h"
#include "flow/flow_screen.h"
#include "gfx/layout.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "platform/look_setting.h"
#include "screens/slot_screen.h"
#include "screens/menu_screen.h"
#include "screens/slot_screen.h"
#include "state/save_slots.h"

TStep stateSave(TFlowContext&) {
  const std::array<std::string, 1> prompt{savePromptText()};
  drawMessagePanel(back_picture, prompt, 0, -1);
  showSlotScreen(kSlotBoxes);
  if (!WaitChoice(kModePlainMenu)) return goTo(TMainState::kSave);

  const TSlotStep step = saveStep(saveFolder(), slotPicked(click_result, choice_index));
  // The enhanced look shows the slot as it now holds the save, under the message saying so.
  if (step.outcome == TSlotOutcome::kDone && !classicLook()) drawSlotScreen(back_picture);
  if (!step.message.empty() && !messageWait(step.message)) return goTo(TMainState::kSave);
  return goTo(step.outcome == TSlotOutcome::kShowAgain ? TMainState::kSave : TMainState::kDayMenu);
}
