// "@wait n": show the page after n ms, or at once on a click.
#include "gfx/present.h"
#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_waits.h"

bool advWait(std::string& s) {
  s = advDropFront(s, 6);
  if (!advTimedWait(advInt(s))) return false;
  presentPicture(*adv.back);
  adv.scene_wait = kSceneWaitNone;
  return true;
}
