// "@bmpflash1 steps,colour,dir": flash the screen towards a colour (dir not 0 adds) and back.
// back_picture itself is not changed; the mouse is off while it runs.
#include <vector>

#include "fx/effects.h"
#include "scene/adv_commands.h"
#include "scene/adv_params.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "text/cp932.h"

bool advBmpFlash1(std::string& s) {
  const std::vector<std::string> f = advParams(s, 10, true);
  const int32_t steps = advFieldInt(f, 1);
  const TColor colour = TColor::fromInt(advFieldInt(f, 2));
  const int32_t direction = advFieldInt(f, 3);
  if (steps <= 0 || steps > 255)
    throw TScriptError(sj("@bmpflash1の段数は1～255です：") + std::to_string(steps));
  // A closing window stops the flash; the line loop notices it next.
  bm_flash(*adv.back, steps, direction != 0, colour);
  return true;
}
