// "@dialog": the message box, which is also the text window. The box is blended over what
// lies beneath and the result kept as the clean page background.
#include <vector>

#include "gfx/blend.h"
#include "gfx/pack_picture.h"
#include "scene/adv_commands.h"
#include "scene/adv_page_setup.h"
#include "scene/adv_params.h"
#include "scene/adv_paths.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"

// Reads only the rect of a "@dialog" line and leaves the scene state alone. The colour form has
// three colour fields before it, the picture form a pack and a number, hence field 5 or 4.
TRect advDialogRect(const std::string& s) {
  std::vector<std::string> f;
  ADVsplit(f, ",", s);
  const bool colour_form = s.find("@dialog RGB") != std::string::npos;
  return advOrdered(advRectFields(f, colour_form ? 5 : 4));
}

bool advDialog(std::string& s) {
  std::vector<std::string> f;
  ADVsplit(f, ",", s);
  TPicture& back = *adv.back;
  if (s.find("@dialog RGB") != std::string::npos) {
    // Only the low byte counts: 256 gives 0 and -1 gives 255.
    const TColor c{static_cast<uint8_t>(advFieldInt(f, 2) & 0xFF),
                   static_cast<uint8_t>(advFieldInt(f, 3) & 0xFF),
                   static_cast<uint8_t>(advFieldInt(f, 4) & 0xFF)};
    const TRect r = advRectFields(f, 5);
    const uint8_t opacity = advOpacity(advFieldInt(f, 9));
    adv.text_rect = r;
    dialog_slot.opacity = opacity;
    // A small flat tile is enough, because the blend below stretches it to the box.
    adv.dialog_picture = TPicture(30, 30);
    adv.dialog_picture.fill({0, 0, 30, 30}, c);
  } else {
    const std::string& pack = advField(f, 2);
    const int32_t number = advFieldInt(f, 3);
    const TRect r = advRectFields(f, 4);
    dialog_slot.opacity = advOpacity(advFieldInt(f, 8));
    adv.text_rect = r;
    // Rect and opacity are already stored here, so a refused path or failed load returns false
    // with both changed but the set flag untouched.
    const auto path = advResourcePath(adv.picture_folder, pack);
    if (!path) {
      advReportRefused(adv.picture_folder, pack);
      return false;
    }
    if (!bm_picLoad(*path, number, adv.dialog_picture)) return false;
  }
  dialog_slot.set = 1;
  const TRect r = advOrdered(adv.text_rect);
  adv.text_rect = r;
  // The blend has to come before the picture is replaced, as it needs the tile or loaded picture.
  bm_blendDraw(adv.dialog_picture, back, r, false, dialog_slot.opacity);
  // From here dialog_picture is the finished box together with the scene beneath it, at the box's
  // own size, so the copy is one to one.
  adv.dialog_picture = TPicture(r.width(), r.height());
  adv.dialog_picture.copyRect({0, 0, r.width(), r.height()}, back, r);
  return true;
}
