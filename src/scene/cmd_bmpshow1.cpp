// "@bmpshow1 slot,ms": fade a slot in from dark in six frames, the box staying on top.
// The frames build up on a working copy, which becomes back_picture at the end.
#include <vector>

#include "gfx/blend.h"
#include "gfx/effects.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/platform.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_slot_draw.h"
#include "scene/adv_split.h"
#include "text/cp932.h"

bool ADVbmpshow1(std::string& s) {
  const std::vector<std::string> f = advParams(s, 9, true);
  if (f.size() != 2) {
    showMessage(sj("ADVbmpshow1\r\n命令文のパロメータに誤りがあります。"));
    return false;
  }
  const int32_t n = advFieldInt(f, 1);
  const int32_t delay = advFieldInt(f, 2);
  const TPictureSlot& slot = *advSlot(n);
  if (!slot.set) {
    showMessage(sj("ADVbmpshow1\r\nBMPがセットされていないオブジェクトを処理しようとしています。"));
    return false;
  }
  TPicture shown = *adv.back;
  TPictureSlot dark;
  dark.opacity = slot.opacity;
  dark.white_key = slot.white_key;
  dark.rect = slot.rect;
  for (int32_t step = 5; step >= 0; --step) {
    dark.picture = slot.picture;
    const uint8_t amount = static_cast<uint8_t>(40 * step);
    bm_colorShift(dark.picture, {0, 0, dark.picture.width(), dark.picture.height()}, amount, amount,
                  amount, false, slot.white_key != 0);
    advBlendSlot(dark, shown);
    if (dialog_slot.set) advBlendDialog(shown);
    presentPicture(shown);
    WaitTime(delay);
    if (!running) return false;
  }
  adv.back->copyRect({0, 0, shown.width(), shown.height()}, shown,
                     {0, 0, shown.width(), shown.height()});
  return true;
}
