// "@bitmap pack,n,rect(l,t,r,b),opacity,key,slot": load a picture into a slot and draw it.
// Key 0 makes pure white transparent.
#include <vector>

#include "gfx/pack_picture.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_paths.h"
#include "scene/adv_slot_draw.h"
#include "scene/adv_split.h"
#include "scene/adv_values.h"

// Substitution runs on the whole line before the split, so a comma inside a variable's value makes
// an extra field.
bool advBitmap(std::string& s) {
  s = advSubstitute(*adv.vars, s);
  std::vector<std::string> f;
  ADVsplit(f, ",", s);
  // The highest field is read first, so a line that is too short faults here.
  const int32_t slot_no = advFieldInt(f, 9);
  TPictureSlot& slot = *advSlot(slot_no);
  const TRect rect = advRectFields(f, 3);
  const uint8_t opacity = advOpacity(advFieldInt(f, 7));
  const int32_t key = advFieldInt(f, 8);
  const int32_t number = advFieldInt(f, 2);
  // The slot changes only from here on: a script error in a field above leaves it as it was.
  adv.current_slot = slot_no;
  slot.set = 1;
  slot.opacity = opacity;
  slot.white_key = key == 0 ? 1 : 0;
  slot.rect = rect;
  // Field 1 still carries the command word; "@bitmap " is 8 bytes, so "@bitmap abc" gives "abc".
  const std::string pack = advDropFront(advField(f, 1), 8);
  const auto path = advResourcePath(adv.picture_folder, pack);
  if (!path) {
    advReportRefused(adv.picture_folder, pack);
    return false;
  }
  if (!bm_picLoad(*path, number, slot.picture)) return false;
  advBlendSlot(slot, *adv.back);
  return true;
}
