// "@outstring": the collected text on an empty box, not yet shown.
#include "scene/adv_commands.h"
#include "scene/adv_page.h"
#include "scene/adv_run.h"
#include "scene/adv_state.h"

bool advOutString(std::string&) {
  advClearPage();
  ADVdrawText(adv.text_buffer, adv.text_rect, *adv.back, adv.back->font);
  adv.text_buffer.clear();
  return true;
}
