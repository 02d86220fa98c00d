// "@orderstring ms": type the collected text one character at a time; a click completes the
// page, and a further click goes on.
#include "fx/timed_text.h"
#include "gfx/present.h"
#include "gfx/text_draw.h"
#include "gfx/text_layout.h"
#include "input/waits.h"
#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_page.h"
#include "scene/adv_params.h"
#include "scene/adv_state.h"
#include "scene/adv_waits.h"

bool advOrderString(std::string& s) {
  s = advStrip(s, 12, true);
  const int32_t delay = advInt(s);
  advClearPage();
  presentPicture(*adv.back);
  adv.scene_wait = kSceneWaitTimed;
  // Only what the box shows is typed: the same pixels, and never a wait for unseen text. The
  // lines begin at the box's edge, as a page shown at once begins them.
  const TLineStart start = TLineStart::AtEdge;
  bm_typeText(textShownIn(adv.text_buffer, adv.text_rect, adv.back->font, start), *adv.back,
              adv.text_rect, delay, start);
  if (!running) return false;
  if (!advWaitForClick()) return false;
  adv.text_buffer.clear();
  return true;
}
