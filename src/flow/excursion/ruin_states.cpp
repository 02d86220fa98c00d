// The treasure hunt: the ruin list, the ruin's scene, and the battle with its guardian.
#include <string>
#include <vector>

#include "flow/excursion/destinations.h"
#include "flow/excursion/excursion_screen.h"
#include "flow/excursion/excursion_states.h"
#include "flow/excursion/ruin_hunt.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "platform/data_files.h"
#include "screens/catalog_list.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "text/cp932.h"

TStep stateRuinList(TFlowContext& c) {
  c.excursion.listed = openRuins();
  startDestinationList(listedTexts(c.excursion.listed, ruin_table, &TRuinData::name));
  return goToAtOnce(TMainState::kRuinChosen);
}

TStep stateRuinChosen(TFlowContext& c) {
  constexpr TMainState self = TMainState::kRuinChosen;
  const TDestinationPick pick = pickDestination(
      c.excursion.listed, listedTexts(c.excursion.listed, ruin_table, &TRuinData::description));
  if (pick.what == TDestinationPick::What::Back)
    return goTo(TMainState::kDayMenu);                                 // nothing spent
  if (pick.what != TDestinationPick::What::Chosen) return goTo(self);  // a right click: again
  const int32_t r = pick.destination;
  if (const std::string refusal = ruinRefusal(r); !refusal.empty()) {
    messageWait(refusal);
    return goTo(self);
  }
  c.excursion.ruin = r;
  return goTo(TMainState::kRuinEnter);
}

namespace {

// Only the list leads into a ruin; anything else goes back to the day menu.
bool ruinChosen(int32_t r) { return r >= 0 && r < static_cast<int32_t>(kRuinStage.size()); }

}  // namespace

TStep stateRuinEnter(TFlowContext& c) {
  const int32_t r = c.excursion.ruin;
  if (!ruinChosen(r)) return goTo(TMainState::kDayMenu);
  stopSounds();
  // Each ruin tells its story on the first visit only.
  if (hero.ruin_seen[static_cast<size_t>(r)] == 0) {
    if (!playScene(kItemPlaceScenes, sj("遺跡") + std::to_string(r)))
      return goTo(TMainState::kRuinEnter);
    hero.ruin_seen[static_cast<size_t>(r)] = 1;
  }
  playMusic(9);
  --hero.sp;
  return goTo(TMainState::kRuinBattle);
}

TStep stateRuinBattle(TFlowContext& c) {
  const int32_t r = c.excursion.ruin;
  if (!ruinChosen(r)) return goTo(TMainState::kDayMenu);
  const TRuinData& ruin = ruin_table[static_cast<size_t>(r)];
  const THeroBattleResult result =
      c.excursion.services.battle(true, ruin.picture, tableMonster(ruin.guardian));
  return finishOutcome(ruinOutcome(r, result));
}
