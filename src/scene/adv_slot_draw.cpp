#include "scene/adv_slot_draw.h"

#include "gfx/blend.h"
#include "scene/adv_params.h"

void advBlendSlot(const TPictureSlot& slot, TPicture& target) {
  if (slot.picture.empty()) return;
  bm_blendDraw(slot.picture, target, advOrdered(slot.rect), slot.white_key != 0, slot.opacity);
}

void advBlendDialog(TPicture& target) {
  // A box set by an earlier scene leaves the slot set with no picture in this one.
  if (adv.dialog_picture.empty()) return;
  bm_blendDraw(adv.dialog_picture, target, advOrdered(adv.text_rect), false, dialog_slot.opacity);
}
