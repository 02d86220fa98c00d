/*
 * Holds the interpreter's shared state and turns script slot numbers into slots, refusing bad
 * ones.
 */
#include "scene/adv_state.h"

#include <string>

#include "scene/adv_script_error.h"
#include "text/cp932.h"

TAdvState adv;
TDialogSlot dialog_slot;

void advCheckSlot(int32_t n, bool allow_dialog) {
  if ((n >= 0 && n < kSlotCount) || (allow_dialog && n == kDialogSlot)) return;
  throw TScriptError(sj("スロットの番号が範囲外です：") + std::to_string(n));
}

TPictureSlot* advSlot(int32_t n) {
  // Passing false keeps -1 out, which would become a huge index in the cast.
  advCheckSlot(n, false);
  return &adv.picture_slots[static_cast<size_t>(n)];
}
