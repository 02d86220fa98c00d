// The day's status screen and the day menu.
#include "flow/day/day_states.h"

#include "flow/day/day_menu.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/player_settings.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "text/cp932.h"

const std::vector<std::string>& dayMenuLabels() {
  static const std::vector<std::string> labels{
      sj("アイテム屋へ行く"), sj("遺跡に宝探し"), sj("モンスターの捕獲"),
      sj("アイツの所へ行く"), sj("散歩"),         sj("情報を見る"),
      sj("増改築"),           sj("店を開店する"), sj("セーブする"),
  };
  return labels;
}

const std::vector<std::string>& dayMenuLines() {
  static const std::vector<std::string> lines{
      sj("＞ロスカル\rさて、どうしたものか・・・"),
      sj("＞ロスカル\rよし、買い付けに行こう。"),
      sj("＞ロスカル\r宝探しも乙だな。"),
      sj("＞ロスカル\r体調は万全か？"),
      sj("＞ロスカル\r・・・アイツか。"),
      sj("＞ロスカル\rたまには散歩も悪くない。"),
      sj("＞ロスカル\rアイテムや魔物の様子を確認するか。"),
      sj("＞ロスカル\rダンジョンの手入れもしないとな・・・"),
      sj("＞ロスカル\rさぁ、そろそろ開店しないとな。"),
      sj("＞ロスカル\r記憶に留めるか・・・"),
  };
  return lines;
}

std::string staminaOutText() { return sj("＞ロスカル\rおいおい、スタミナ切れだ・・・"); }

bool staminaRefuses(int32_t sp, int32_t choice) {
  // The hunt and the capture spend their point on the way: with one left, the battle would
  // start without the stamina that every attack needs.
  constexpr int32_t kHunt = 1, kCapture = 2;
  return (sp <= 0 && choice <= 4) || (sp <= 1 && (choice == kHunt || choice == kCapture));
}

TMainState dayMenuNextState(int32_t choice) {
  switch (choice) {
    case 0:
      return TMainState::kTraderArrive;
    case 1:
      return TMainState::kRuinList;
    case 2:
      return TMainState::kGroundList;
    case 3:
      return TMainState::kMentorArrive;
    case 4:
      return TMainState::kWalk;
    case 5:
      return TMainState::kInformation;
    case 6:
      return TMainState::kConstructionEnter;
    case 7:
      return TMainState::kOpenShop;
    case 8:
      return TMainState::kSave;
    default:
      return TMainState::kDayMenu;
  }
}

void setInformationLabels() {
  clearSideLabels();
  side_labels[0] = sj("罠の確認");
  side_labels[1] = sj("宝箱の確認");
  side_labels[2] = sj("お宝の確認");
  side_labels[3] = sj("魔物の確認");
  side_labels[8] = sj("戻る");
}

namespace {

// Once a day, before anything of it is played. A failure is told once a run and never stops
// the game: the three slots still save as they always did.
void autosaveDay(TFlowContext& ctx) {
  if (!playerSettings().autosave || ctx.autosaved_day == hero.day) return;
  ctx.autosaved_day = hero.day;
  if (writeAutosave(saveFolder()) || ctx.autosave_failure_told) return;
  ctx.autosave_failure_told = true;
  showMessage(sj("オートセーブできませんでした。\rゲームはこのまま続けられます。"));
}

}  // namespace

TStep stateDayStatus(TFlowContext& ctx) {
  autosaveDay(ctx);
  playMusic(0);
  drawMenuBackground(base_picture, 0, 0, kTownFrame);
  drawStatusPanel(base_picture);
  bm_slideDraw(base_picture, back_picture, 2, 60, {0, 0, kClientWidth, kClientHeight},
               back_picture);
  return goToAtOnce(TMainState::kDayMenu);
}

TStep stateDayMenu(TFlowContext&) {
  back_picture.copyRect({0, 0, kClientWidth, kClientHeight}, base_picture,
                        {0, 0, kClientWidth, kClientHeight});
  const std::vector<std::string>& labels = dayMenuLabels();
  drawSideLabels(back_picture, labels, 8);
  presentPicture(back_picture);

  const std::vector<std::string>& lines = dayMenuLines();
  for (size_t i = 0; i < message_lines.size(); ++i)
    message_lines[i] = i < lines.size() ? lines[i] : std::string();
  enterSideMenu(labels, 8);
  if (!WaitChoice(kModeDayMenu)) return goTo(TMainState::kDayMenu);

  const int32_t choice = menuChoice();
  if (staminaRefuses(hero.sp, choice)) {
    messageWait(staminaOutText());
    return goToAtOnce(TMainState::kDayMenu);
  }
  const TMainState next = dayMenuNextState(choice);
  if (next == TMainState::kInformation) {
    setInformationLabels();
    drawMenuBackground(base_picture, 0, 0, kTownFrame);
  }
  return goTo(next);
}
