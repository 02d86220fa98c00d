// State 68: the day menu's save command.
#include <array>

#include "flow/flow_screen.h"
#include "flow/main_state_machine.h"
#include "flow/states.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/files.h"
#include "screens/menu_screen.h"
#include "screens/slot_screen.h"
#include "state/save_slots.h"

// Draws the slot screen, waits for a choice, lets saveStep act on it and takes the next state from
// its result. When either wait returns false, main_state stays as it was.
TAfter stateSave() {
  const std::array<std::string, 1> prompt{savePromptText()};
  drawMessagePanel(back_picture, prompt, 0, -1);
  drawSlotScreen(back_picture);
  std::array<std::string, kSlotCount> labels;
  for (int32_t s = 0; s < kSlotCount; ++s)
    labels[static_cast<size_t>(s)] = slotText(base_folder, s);
  enterMenu(kSlotBoxes, labels);
  presentPicture(back_picture);
  if (!WaitChoice(0)) return TAfter::Present;

  const TSlotStep step = saveStep(base_folder, slotPicked(click_result, choice_index));
  if (!step.message.empty() && !messageWait(step.message)) return TAfter::Present;
  // Written only once the message, if there is one, has been waited out; an empty message skips
  // that wait.
  main_state = step.next_state;
  return TAfter::Present;
}
