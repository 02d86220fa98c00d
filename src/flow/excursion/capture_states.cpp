// The monster capture: the list of grounds, the battle with the monster met there, and the
// release list of a full hut.
#include <string>
#include <vector>

#include "flow/excursion/capture.h"
#include "flow/excursion/destinations.h"
#include "flow/excursion/excursion_screen.h"
#include "flow/excursion/excursion_states.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/monster_card.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/unlocks.h"

TStep stateGroundList(TFlowContext& c) {
  c.excursion.listed = openGrounds();
  startDestinationList(listedTexts(c.excursion.listed, capture_table, &TCaptureData::name));
  return goToAtOnce(TMainState::kGroundChosen);
}

TStep stateGroundChosen(TFlowContext& c) {
  constexpr TMainState self = TMainState::kGroundChosen;
  const TDestinationPick pick =
      pickDestination(c.excursion.listed,
                      listedTexts(c.excursion.listed, capture_table, &TCaptureData::description));
  if (pick.what == TDestinationPick::What::Back) return goTo(TMainState::kDayMenu);
  if (pick.what != TDestinationPick::What::Chosen) return goTo(self);
  const int32_t g = pick.destination;
  c.excursion.ground = g;
  c.excursion.kind = captureKind(g);
  return goTo(TMainState::kCaptureBattle);
}

TStep stateCaptureBattle(TFlowContext& c) {
  // Only the list leads onto a ground; anything else goes back to the day menu.
  if (c.excursion.ground < 0 || c.excursion.ground >= static_cast<int32_t>(kCaptureStage.size()))
    return goTo(TMainState::kDayMenu);
  const TCaptureData& ground = capture_table[static_cast<size_t>(c.excursion.ground)];
  const int32_t kind = c.excursion.kind;
  playMusic(9);
  --hero.sp;
  const THeroBattleResult result =
      c.excursion.services.battle(false, ground.picture, tableMonster(kind));
  const TExcursionOutcome outcome = captureOutcome(kind, result);
  if (outcome.next != TMainState::kCaptureRelease) return finishOutcome(outcome);

  // The hut is full: the player picks the monster that goes, the new one included.
  list_page = 0;
  page_list = releaseList(kind);
  drawMenuBackground(base_picture, 0, 0, kTownFrame);
  backFromBase();
  return finishOutcome(outcome);
}

TStep stateCaptureRelease(TFlowContext& c) {
  constexpr TMainState self = TMainState::kCaptureRelease;
  pageLabelsFor(page_list, list_page, side_labels.data());
  side_labels[8].clear();  // no way back: one of them must go
  backFromBase();
  drawSideLabels(back_picture, side_labels, 8);
  const std::string text = hutFullText();
  drawMessagePanel(back_picture, std::span<const std::string>(&text, 1), 0, -1);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
  spare_monster_kind = c.excursion.kind;
  if (!WaitChoice(kModeRosterList)) return goTo(self);

  const TListPick pick = pickInList(menuChoice());
  if (pick.what != TListPick::What::Item) return goTo(self);
  const TExcursionOutcome outcome = releaseMonster(pick.item, c.excursion.kind);
  if (outcome.message.empty()) return goTo(self);
  drawStatusPanel(base_picture);
  return finishOutcome(outcome);
}
