// "@random N": $ran := a uniform integer 0..N-1 from the game's random source. The source is
// seeded once at start-up (or by the runner), so a seeded run repeats exactly.
#include "platform/random.h"
#include "scene/adv_commands.h"
#include "scene/adv_number.h"
#include "scene/adv_script_error.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "text/cp932.h"

bool advRandom(std::string& s) {
  const int32_t n = advInt(advDropFront(s, 9));
  if (n <= 0) throw TScriptError(sj("@randomの数は1以上にしてください：") + std::to_string(n));
  adv.vars->ran = Random(n);
  return true;
}
