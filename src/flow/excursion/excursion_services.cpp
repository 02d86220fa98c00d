#include "flow/excursion/excursion_context.h"
#include "flow/flow_screen.h"
#include "gfx/screen.h"
#include "screens/menu_screen.h"
#include "screens/status_panel.h"

namespace {

// A battle closes onto the day's status screen with the hero's new figures; drawing it once
// more here is the same picture, and keeps the screen right whatever the battle left (a scene
// before it draws into base_picture too).
THeroBattleResult gameBattle(bool at_ruin, int32_t place_picture, const TMonsterData& monster) {
  const THeroBattleResult result = heroBattle(at_ruin, place_picture, monster);
  if (result != kBattleStopped) {
    drawMenuBackground(base_picture, 0, 0, kTownFrame);
    drawStatusPanel(base_picture);
    back_picture.copyRect(kWholeScreen, base_picture, kWholeScreen);
  }
  return result;
}

}  // namespace

TExcursionServices gameExcursionServices() { return {gameBattle}; }
