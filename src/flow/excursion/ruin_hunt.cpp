#include "flow/excursion/ruin_hunt.h"

#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "text/cp932.h"

namespace {

std::string clickNote(bool please_click) { return please_click ? "(Please Click!!)" : ""; }

}  // namespace

std::string lostText(bool please_click) {
  return sj("ロスカルは病院へと運ばれた・・・\r所持金が半分になりました。") +
         clickNote(please_click);
}

std::string escapedText(bool please_click) {
  return sj("今回は収穫ゼロでした。") + clickNote(please_click);
}

std::string emptyRuinText() { return sj("残念ながら遺跡には何も無かった・・・"); }

std::string foundText(int32_t treasure) {
  return sj("なんと、") + item_table[static_cast<size_t>(treasure)].name + sj("を発見した！！");
}

std::string ruinRefusal(int32_t ruin) {
  if (ruin == kLastRuin && !treasureInUse(kLightStone))
    return sj("ヒカリのイシが必要です。（また取りに行こう。）");
  return {};
}

TExcursionOutcome ruinOutcome(int32_t ruin, THeroBattleResult result) {
  switch (result) {
    case kBattleLost:
      return {lostText(false), TMainState::kDayMenu, false, true};
    case kBattleEscaped:
      return {escapedText(false), TMainState::kDayMenu, false, true};
    case kBattleWon:
      break;
    default:  // stopped: the loop ends; nothing more happens
      return {};
  }
  TExcursionOutcome out{{}, TMainState::kDayMenu, false, true};
  const int32_t t = ruin >= 0 && static_cast<size_t>(ruin) < ruin_table.size()
                        ? ruin_table[static_cast<size_t>(ruin)].treasure
                        : -1;
  // A treasure the store cannot name counts as nothing found.
  if (!isStoreKind(t) || treasureInUse(t)) {
    out.message = emptyRuinText();
  } else {
    out.message = foundText(t);
    stock.items[static_cast<size_t>(t)] = 1;
  }
  // Only the battle that the story waits for moves it on: after the ending, the last ruin is
  // one whose treasure is already taken, and a second win must not count as the stone lost.
  if (ruin == kLastRuin && hero.stage == kRuinStage[kLastRuin]) {
    ++hero.stage;
    out.next = TMainState::kStoryCheck;
    out.at_once = true;
    out.town_music = false;
  }
  return out;
}
