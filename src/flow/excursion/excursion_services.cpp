#include "flow/excursion/excursion_context.h"
#include "flow/flow_screen.h"
#include "gfx/screen.h"
#include "screens/menu_screen.h"
#include "screens/status_panel.h"

namespace {

// The battle's closing cross-fades only its window into the day's status screen; the commands
// it drew in the side menu and its last line in the message panel stay on back_picture. The
// whole status screen is put back here, with the hero's new figures, before the outcome's
// message shows.
THeroBattleResult gameBattle(bool at_ruin, int32_t place_picture, const TMonsterData& monster) {
  const THeroBattleResult result = heroBattle(at_ruin, place_picture, monster);
  if (result != kBattleStopped) {
    drawMenuBackground(base_picture, 0, 0, kTownFrame);
    drawStatusPanel(base_picture);
    backFromBase();
  }
  return result;
}

}  // namespace

TExcursionServices gameExcursionServices() { return {gameBattle}; }
