/*
 * Restores the text window's background; adv.back must be set.
 */
#include "scene/adv_page.h"

#include "scene/adv_state.h"

void advClearPage() {
  const TPicture& box = adv.dialog_picture;
  adv.back->copyRect(adv.text_rect, box, {0, 0, box.width(), box.height()});
}
