// The mentor アイツ: his scenes, his menu of services, the room knowledge he teaches and the
// healing of the roster's monsters.
#include <climits>
#include <string>
#include <vector>

#include "flow/excursion/destinations.h"
#include "flow/excursion/excursion_screen.h"
#include "flow/excursion/excursion_states.h"
#include "flow/excursion/mentor.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "screens/catalog_list.h"
#include "screens/menu_screen.h"
#include "screens/paged_list.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/data_tables.h"
#include "state/game_state.h"

namespace {

constexpr TColor kMentorFrame{30, 30, 30};

void drawMentorBackground(TPicture& picture) { drawMenuBackground(picture, 2, 1, kMentorFrame); }

// Shows his answer, and the secret art's flash when it was shown. False when the program
// stopped.
bool showDeal(const TMentorDeal& deal) {
  // The answer comes first and the flash follows once it is clicked away; a failed message wait
  // returns before the flash starts.
  if (!deal.message.empty() && !messageWait(deal.message)) return false;
  if (deal.flash && !bm_flash(back_picture, 10, true, *deal.flash)) return false;
  return true;
}

// One of his paged lists over a fresh background; the choice of the wait, nullopt when the
// program stopped.
std::optional<int32_t> waitMentorList(TInputMode mode) {
  // Drawn on back_picture only: base_picture keeps the mentor's menu, which stateMentorServices
  // copies back when the list is left.
  drawMentorBackground(back_picture);
  setPageLabels();
  drawSideLabels(back_picture, side_labels, 8);
  presentPicture(back_picture);
  enterSideMenu(side_labels, 8);
  // A stop needs a value of its own, because menuChoice already uses -1 for a right click.
  if (!WaitChoice(mode)) return std::nullopt;
  return menuChoice();
}

}  // namespace

// Plays the due scenes, slides the mentor's screen in, and only then charges the visit. A stop
// during a scene or the slide returns earlier, with neither the SP nor the visit count touched.
TStep stateMentorArrive(TFlowContext&) {
  constexpr TMainState self = TMainState::kMentorArrive;
  stopSounds();
  for (const std::string& label : takeMentorScenes())
    if (!playScene(kAituScenes, label)) return goTo(self);

  playMusic(4);
  drawMentorBackground(base_picture);
  // The menu labels become part of base_picture, so each later pass through the services menu gets
  // them with the copy and need not draw them again.
  drawSideLabels(base_picture, mentorLabels(), 5);
  bm_slideDraw(base_picture, back_picture, 3, 60, kWholeScreen, back_picture);
  // The slide's own result is not looked at; a stop during it shows in running.
  if (!running) return goTo(self);
  --hero.sp;
  if (hero.mentor_visits < INT32_MAX) ++hero.mentor_visits;  // a save may hold any count
  return goTo(TMainState::kMentorServices);
}

// One pass of the menu: every entry except 5 leads back here, directly or through a list. The
// status panel goes on back_picture at each pass, so the figures are drawn afresh after a deal.
TStep stateMentorServices(TFlowContext& c) {
  constexpr TMainState self = TMainState::kMentorServices;
  backFromBase();
  drawStatusPanel(back_picture);
  presentPicture(back_picture);
  const std::vector<std::string>& lines = mentorLines();
  setMessageLines(lines);
  enterSideMenu(mentorLabels(), 5);
  if (!WaitChoice(kModeMentorServices)) return goTo(self);

  const int32_t choice = menuChoice();
  switch (choice) {
    case 0:
    case 1:
    case 2:
      showDeal(mentorService(choice));
      return goTo(self);
    case 3: {
      // The kinds are kept beside their names because rows and kinds differ: if 3 and 7 can be
      // taught, row 1 means kind 7.
      c.excursion.listed = teachableKinds();
      page_list = listedTexts(c.excursion.listed, room_kind_table, &TRoomKindData::name);
      list_page = 0;
      return goTo(TMainState::kMentorKnowledge);
    }
    case 4:
      // Checked before the roster is built, so a hero who cannot pay gets the refusal and never
      // sees the list.
      if (!healingAffordable()) {
        messageWait(tooDearText());
        return goTo(self);
      }
      buildCatalogList(page_list, kListMonsters);
      list_page = 0;
      return goTo(TMainState::kMentorHealing);
    case 5:
      return goTo(TMainState::kDayStatus);
    // A right click arrives here as -1 and shows the menu again; entry 5 is the way out.
    default:
      return goTo(self);
  }
}

TStep stateMentorKnowledge(TFlowContext& c) {
  constexpr TMainState self = TMainState::kMentorKnowledge;
  const std::optional<int32_t> choice = waitMentorList(kModeMentorKnowledge);
  if (!choice) return goTo(self);
  const TListPick pick = pickInList(*choice);
  if (pick.what == TListPick::What::Back) return goTo(TMainState::kMentorServices);
  // Anything but an entry, such as a turned page, becomes -1 and shows the list again.
  const int32_t kind =
      pick.what == TListPick::What::Item ? listedAt(c.excursion.listed, pick.item) : -1;
  if (kind < 0) return goTo(self);
  const TMentorDeal deal = learnKind(kind);
  showDeal(deal);
  // A flash marks a deal that went through. It leads back to the menu, where entry 3 builds the
  // list anew without the kind just learned; after a refusal the list is unchanged and stays up.
  return goTo(deal.flash ? TMainState::kMentorServices : self);
}

TStep stateMentorHealing(TFlowContext&) {
  constexpr TMainState self = TMainState::kMentorHealing;
  const std::optional<int32_t> choice = waitMentorList(kModeRosterList);
  if (!choice) return goTo(self);
  const TListPick pick = pickInList(*choice);
  if (pick.what == TListPick::What::Back) return goTo(TMainState::kMentorServices);
  if (pick.what != TListPick::What::Item) return goTo(self);
  // The row serves directly as the roster index, with no lookup through listed as for the room
  // kinds.
  const TMentorDeal deal = healMonster(pick.item);
  showDeal(deal);
  // As with the knowledge list, a deal without a flash keeps the roster on screen for another
  // pick.
  return goTo(deal.flash ? TMainState::kMentorServices : self);
}
