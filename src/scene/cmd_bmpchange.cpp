// "@bmpchange rect(l,t,r,b),opacity,key,slot": move or re-weight a slot and draw it again.
// A left edge of -1 keeps the rect. The old position is not erased.
#include <vector>

#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_params.h"
#include "scene/adv_slot_draw.h"
#include "scene/adv_split.h"

bool advBmpChange(std::string& s) {
  const std::vector<std::string> f = advParams(s, 16);
  const int32_t left = advFieldInt(f, 1);
  std::string bottom = advField(f, 4);
  if (const size_t paren = bottom.find(')'); paren != std::string::npos) bottom.erase(paren, 1);
  const TRect rect{left, advFieldInt(f, 2), advFieldInt(f, 3), advInt(bottom)};
  const bool keep_rect = left == -1;
  if (!keep_rect) advCheckRect(rect);
  const uint8_t opacity = advOpacity(advFieldInt(f, 5));
  const int32_t key = advFieldInt(f, 6);
  const int32_t n = advFieldInt(f, 7);
  advCheckSlot(n, true);
  adv.current_slot = n;
  if (n == kDialogSlot) {
    // The box's rect is the text window; its key is always off.
    dialog_slot.opacity = opacity;
    if (!keep_rect) adv.text_rect = advOrdered(rect);
    if (dialog_slot.set) advBlendDialog(*adv.back);
    return true;
  }
  TPictureSlot& slot = *advSlot(n);
  slot.opacity = opacity;
  slot.white_key = key == 0 ? 1 : 0;
  if (!keep_rect) slot.rect = rect;
  if (slot.set) advBlendSlot(slot, *adv.back);
  return true;
}
