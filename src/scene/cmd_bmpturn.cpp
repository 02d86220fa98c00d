// "@bmpturn slot,mode": mirror a slot picture in place (mode 0 top-bottom, else left-right).
// Nothing is drawn; the slot's next blend shows it.
#include <vector>

#include "gfx/effects.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"

bool advBmpTurn(std::string& s) {
  const std::vector<std::string> f = advParams(s, 8, true);
  const int32_t n = advFieldInt(f, 1);
  const int32_t mode = advFieldInt(f, 2);
  advCheckSlot(n, true);
  if (n == kDialogSlot) {
    if (dialog_slot.set) bm_mirror(adv.dialog_picture, mode != 0);
    return true;
  }
  TPictureSlot& slot = *advSlot(n);
  if (slot.set) bm_mirror(slot.picture, mode != 0);
  return true;
}
