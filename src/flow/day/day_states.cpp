// The day's status screen and the day menu.
#include "flow/day/day_states.h"

#include <array>

#include "flow/day/day_menu.h"
#include "flow/flow_context.h"
#include "flow/flow_screen.h"
#include "fx/effects.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/look_setting.h"
#include "platform/player_settings.h"
#include "screens/help_overlay.h"
#include "screens/help_pages.h"
#include "screens/menu_screen.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "text/cp932.h"

namespace {

// What an activity asks of the hero's stamina before it starts.
enum class TStaminaCost {
  None,
  OnePoint,  // at least 1 SP
  Battle,    // at least 2 SP: one is spent on the way, and every attack needs stamina
};

// One row holds all the menu knows about an entry, so its label, hover line, target and stamina
// rule move together.
struct TDayMenuEntry {
  const char* label;  // UTF-8
  const char* line;   // the hero's hover line, UTF-8
  TMainState next;
  TStaminaCost cost;
  const char* price;  // the enhanced look's line under it: what it costs and does, UTF-8
};

using S = TMainState;
using C = TStaminaCost;
// The position is the menu choice: 0 is the trader, 8 is saving. Reordering rows reorders the
// menu, and the menu's last entry, 8, is written out in stateDayMenu.
constexpr std::array<TDayMenuEntry, 9> kDayMenu{{
    {"アイテム屋へ行く", "＞ロスカル\rよし、買い付けに行こう。", S::kTraderArrive, C::OnePoint,
     "【SP1】罠・宝箱・お宝を買う。手持ちの品を売る。"},
    {"遺跡に宝探し", "＞ロスカル\r宝探しも乙だな。", S::kRuinList, C::Battle,
     "【SP1＋戦闘】番人を倒せばお宝が手に入る。戦闘でもSPを使う。"},
    {"モンスターの捕獲", "＞ロスカル\r体調は万全か？", S::kGroundList, C::Battle,
     "【SP1＋戦闘】倒した魔物を小屋に連れ帰る。エサ代は月末に。"},
    {"アイツの所へ行く", "＞ロスカル\r・・・アイツか。", S::kMentorArrive, C::OnePoint,
     "【SP1】お金（50～200円）で回復や、怒りを静めてもらえる。"},
    {"散歩", "＞ロスカル\rたまには散歩も悪くない。", S::kWalk, C::OnePoint,
     "【SP1】町を歩く。思わぬ出来事があるかもしれない。"},
    {"情報を見る", "＞ロスカル\rアイテムや魔物の様子を確認するか。", S::kInformation, C::None,
     "【無料】持ち物、魔物、ダンジョンの様子を確かめる。"},
    {"増改築", "＞ロスカル\rダンジョンの手入れもしないとな・・・", S::kConstructionEnter, C::None,
     "【無料で入れる】部屋は代金と増築回数、通路30円、階段300円。"},
    {"店を開店する", "＞ロスカル\rさぁ、そろそろ開店しないとな。", S::kOpenShop, C::None,
     "【一日の終わり】客を入れて稼ぐ。5日ごとに月末の決済がある。"},
    {"セーブする", "＞ロスカル\r記憶に留めるか・・・", S::kSave, C::None,
     "【無料】三つの枠のどれかに今の状態を記録する。"},
}};

// One past the table, so dayMenuEntry gives nullptr for it.
constexpr int32_t kHelpEntry = 9;

// Gives nullptr for a right click (-1) and for anything past the table, so callers test before
// reading.
const TDayMenuEntry* dayMenuEntry(int32_t choice) {
  if (choice < 0 || choice >= static_cast<int32_t>(kDayMenu.size())) return nullptr;
  return &kDayMenu[static_cast<size_t>(choice)];
}

}  // namespace

// Converted to CP932 once, on the first call; the returned reference stays valid for the rest of
// the run.
const std::vector<std::string>& dayMenuLabels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> l;
    for (const TDayMenuEntry& e : kDayMenu) l.push_back(sj(e.label));
    return l;
  }();
  return labels;
}

const std::vector<std::string>& dayMenuLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> l{sj("＞ロスカル\rさて、どうしたものか・・・")};
    for (const TDayMenuEntry& e : kDayMenu) l.push_back(sj(e.line));
    return l;
  }();
  return lines;
}

// Keeps the order of dayMenuLines, so either set can serve the same menu; the added \r starts the
// cost on a row of its own.
const std::vector<std::string>& dayMenuCostLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> l{dayMenuLines()[0] + "\r" +
                               sj("（出かければSP1。増改築・情報・セーブはSPを使わない）")};
    for (const TDayMenuEntry& e : kDayMenu) l.push_back(sj(e.line) + "\r" + sj(e.price));
    return l;
  }();
  return lines;
}

// The look is asked on each call, so a changed setting shows the next time the menu is drawn.
const std::vector<std::string>& dayMenuHoverLines() {
  return classicLook() ? dayMenuLines() : dayMenuCostLines();
}

std::string staminaOutText() { return sj("＞ロスカル\rおいおい、スタミナ切れだ・・・"); }

// With 1 SP, choice 0 passes (1 is above 0) but choice 1, a battle, is refused; with 0 SP, choices
// 0 to 4 are refused while 5 to 8 still pass. It only tests: no SP is taken here.
bool staminaRefuses(int32_t sp, int32_t choice) {
  if (choice < 0) return sp <= 0;  // a right click with no stamina left hears it too
  const TDayMenuEntry* e = dayMenuEntry(choice);
  if (e == nullptr) return false;
  switch (e->cost) {
    case TStaminaCost::OnePoint:
      return sp <= 0;
    case TStaminaCost::Battle:
      return sp <= 1;
    default:
      return false;
  }
}

// A choice without a table row, such as -1, leads back to the day menu.
TMainState dayMenuNextState(int32_t choice) {
  const TDayMenuEntry* e = dayMenuEntry(choice);
  return e != nullptr ? e->next : TMainState::kDayMenu;
}

void setInformationLabels() {
  // Cleared first so that entries 4 to 7 keep no label from an earlier menu.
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
  // Noted before the write, so a failed autosave is not tried again when the status screen returns
  // on the same day.
  ctx.autosaved_day = hero.day;
  // A successful write leaves the flag alone, so the first failure is still told even after days
  // that saved well.
  if (writeAutosave(saveFolder()) || ctx.autosave_failure_told) return;
  ctx.autosave_failure_told = true;
  showMessage(sj("オートセーブできませんでした。\rゲームはこのまま続けられます。"));
}

}  // namespace

// Leaves the town background and status panel in base_picture, which stateDayMenu copies, so this
// state has to run before the menu whenever another screen has used that picture.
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
  // A fresh copy each time removes the labels and messages of the previous round.
  back_picture.copyRect({0, 0, kClientWidth, kClientHeight}, base_picture,
                        {0, 0, kClientWidth, kClientHeight});
  const std::vector<std::string>& labels = dayMenuLabels();
  drawSideLabels(back_picture, labels, 8);
  presentPicture(back_picture);

  const std::vector<std::string>& lines = dayMenuHoverLines();
  setMessageLines(lines);
  enterSideMenu(labels, 8);
  // The enhanced status panel's "？" is entry 9, after the nine activities.
  if (!classicLook()) menu_rects[kHelpEntry].rect = kHelpButton;
  if (!WaitChoice(kModeDayMenu)) return goTo(TMainState::kDayMenu);

  const int32_t choice = menuChoice();
  // Handled before the table is consulted: entry 9 has no row there, and dayMenuNextState would
  // merely reopen the menu.
  if (choice == kHelpEntry && !classicLook()) {
    openHelpOverlay();
    return goToAtOnce(TMainState::kDayMenu);
  }
  // Checked before the next state is chosen, so a refused activity has changed nothing.
  if (staminaRefuses(hero.sp, choice)) {
    messageWait(staminaOutText());
    return goToAtOnce(TMainState::kDayMenu);
  }
  const TMainState next = dayMenuNextState(choice);
  // The information menu's labels and background are prepared here, before its state runs; the
  // redraw also takes the status panel out of base_picture.
  if (next == TMainState::kInformation) {
    setInformationLabels();
    drawMenuBackground(base_picture, 0, 0, kTownFrame);
  }
  return goTo(next);
}
