// "@bmp_cr slot,r,g,b,dir": shift a slot picture's colours (dir "0" adds, anything else
// subtracts); slot -1 shifts the whole screen and lays the box on top again.
#include <vector>

#include "gfx/effects.h"
#include "platform/platform.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_slot_draw.h"
#include "scene/adv_split.h"
#include "text/cp932.h"

bool advBmpCr(std::string& s) {
  const std::vector<std::string> f = advParams(s, 7, true);
  const int32_t n = advFieldInt(f, 1);
  advCheckSlot(n, true);
  const auto amount = [&](size_t i) { return static_cast<uint8_t>(advFieldInt(f, i) & 0xFF); };
  const uint8_t r = amount(2), g = amount(3), b = amount(4);
  const bool add = advField(f, 5) == "0";
  adv.current_slot = n;
  TPicture& back = *adv.back;
  if (n == kDialogSlot) {
    if (!dialog_slot.set) {
      showMessage(sj("セットされていないＢＭＰです。"));
      return false;
    }
    bm_colorShift(back, {0, 0, back.width(), back.height()}, r, g, b, add, false);
    advBlendDialog(back);
    return true;
  }
  TPictureSlot& slot = *advSlot(n);
  if (!slot.set) {
    showMessage(sj("セットされていないＢＭＰです。"));
    return false;
  }
  bm_colorShift(slot.picture, {0, 0, slot.picture.width(), slot.picture.height()}, r, g, b, add,
                slot.white_key != 0);
  advBlendSlot(slot, back);
  return true;
}
