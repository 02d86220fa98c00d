#include "battle/hero_battle.h"

#include <array>
#include <string>
#include <vector>

#include "battle/battle_bookkeeping.h"
#include "battle/battle_enemy_status.h"
#include "battle/battle_rules.h"
#include "battle/battle_state.h"
#include "battle/battle_status.h"
#include "battle/battle_texts.h"
#include "fx/anim_play.h"
#include "fx/effects.h"
#include "fx/timed_text.h"
#include "gfx/anim_strip.h"
#include "gfx/blend.h"
#include "gfx/effects.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "gfx/tint.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/mode_hooks.h"
#include "input/substitute_handlers.h"
#include "input/wait_state.h"
#include "input/wait_pace.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/look_setting.h"
#include "screens/menu_screen.h"
#include "screens/message_wait.h"
#include "screens/screen_texts.h"
#include "screens/status_panel.h"
#include "sound/game_sounds.h"
#include "state/game_state.h"

namespace {

constexpr TColor kStatusFrame{100, 55, 28};  // the day's status screen under the battle
constexpr int32_t kBattleLines = 9;

// The effect strip's bursts where a blow lands on the monster, and its miss where the
// monster's guard holds: frames of sheet 0, played in place over the monster's middle.
constexpr std::array<TAnimPair, 7> kBurst{
    {{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {-1, -1}}};
constexpr std::array<TAnimPair, 7> kMiss{
    {{2, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 0}, {-1, -1}}};
constexpr int32_t kStripX = (kBattleMonster.left + kBattleMonster.right) / 2 - 30;
constexpr int32_t kStripY = (kBattleMonster.top + kBattleMonster.bottom) / 2 - 45;
constexpr int32_t kStripSteps = 10;

// The battle's hover panel for its length, and the one before it back at the end.
class THoverPanelScope {
 public:
  // The earlier panel is saved before it is replaced. The lambda captures nothing and draws from
  // globals, so it does not depend on the battle screen object.
  THoverPanelScope() : saved_(battleHoverPanel()) {
    setBattleHoverPanel(
        [](int32_t i) { drawMessagePanel(back_picture, message_lines, kBattleLines - 1, i); });
  }
  ~THoverPanelScope() { setBattleHoverPanel(saved_); }
  THoverPanelScope(const THoverPanelScope&) = delete;
  THoverPanelScope& operator=(const THoverPanelScope&) = delete;

 private:
  TModePanel saved_;
};

class TBattleScreen {
 public:
  TBattleScreen(bool at_ruin, int32_t place_picture, const TMonsterData& monster)
      : at_ruin_(at_ruin), place_number_(place_picture) {
    state_.monster = monster;
  }

  THeroBattleResult run() {
    const THandlerScope handlers(Tdmb_click::pair());
    const TPaceScope pace(TPaceKind::Battle);
    const THoverPanelScope hover;
    const TBattlePublish publish(state_);
    const THeroStatus hero_before = hero;
    const THeroBattleResult result = fight();
    // A battle cut off by the program stopping leaves the hero as he came in.
    if (result == kBattleStopped) hero = hero_before;
    state_.result = result;
    return result;
  }

 private:
  THeroBattleResult fight() {
    setUp();
    // A phase sets the next phase even when its turn ended the battle; end_ is tested first, so a
    // monster defeated by the first turn does not answer.
    while (running && end_ == TBattleEnd::None) {
      bool ok = true;
      switch (state_.phase) {
        case TBattlePhase::Intro:
          ok = intro();
          break;
        case TBattlePhase::Command:
          ok = command();
          break;
        case TBattlePhase::Hero:
          ok = heroPhase();
          break;
        case TBattlePhase::Monster:
          ok = monsterPhase();
          break;
        // End is set only after this loop, so the case just completes the switch.
        case TBattlePhase::End:
          break;
      }
      if (!ok || !running) return kBattleStopped;
      presentPicture(back_picture);
      WaitTime(10);
    }
    // The loop also ends when the program stops during the wait; without this test an end_ of None
    // would fall through to kBattleEscaped below.
    if (!running) return kBattleStopped;
    state_.phase = TBattlePhase::End;
    // Known before the closing messages, so that the runner's dump shows it while they wait.
    const THeroBattleResult result = end_ == TBattleEnd::MonsterDefeated ? kBattleWon
                                     : end_ == TBattleEnd::HeroDefeated  ? kBattleLost
                                                                         : kBattleEscaped;
    state_.result = result;
    if (result == kBattleWon && !victory()) return kBattleStopped;
    if (result == kBattleLost && !defeat()) return kBattleStopped;
    closing();
    // A stop during the cross-fade turns even a won battle into a stopped one, and run() then
    // takes back what victory() gave.
    return running ? result : kBattleStopped;
  }

  void setUp() {
    state_.sp_start = hero.sp;
    state_.result = kBattleStopped;
    state_.phase = TBattlePhase::Intro;
    // A missing entry has shown the loader's message and leaves its picture empty.
    bm_picLoad(base_folder + (at_ruin_ ? kPicIpPack : kPicMpPack), place_number_, place_);
    bm_picLoad(base_folder + kPicMonsPack, state_.monster.picture, monster_);
    drawMenuBackground(base_picture, 0, 0, kStatusFrame);
    // The enhanced look sets the battle apart from the town screen behind it.
    if (!classicLook()) tintRect(base_picture, kWholeScreen, kBlack, 55);
    backFromBase();
    clean_ = base_picture;
  }

  bool intro() {
    back_picture.fill(kBattleWindow, kBlack);
    back_picture.draw(kBattlePlaceX, kBattlePlaceY, place_);
    backdrop_ = back_picture;
    bm_fadeDraw(monster_, back_picture, 1, 20, kBattleMonster, back_picture);
    base_picture = back_picture;
    drawStatus();
    message_lines[0] = battleAppearsText(state_.monster);
    if (!messageWait(message_lines[0])) return false;
    clearSideLabels();
    state_.phase = TBattlePhase::Command;
    return true;
  }

  bool command() {
    backFromBase();
    drawStatus();
    const std::array<std::string, 9> lines = battleCommandLines(hero);
    setMessageLines(lines);
    const std::array<std::string, 9> labels = battleCommandLabels(hero.sp);
    for (size_t i = 0; i < side_labels.size(); ++i) side_labels[i] = labels[i];
    drawSideLabels(back_picture, side_labels, 8);
    drawMessagePanel(back_picture, message_lines, kBattleLines - 1, -1);
    enterCommandMenu();
    presentPicture(back_picture);

    if (!WaitChoice(kModeBattleCommand)) return false;
    state_.command = choice_index;
    state_.monster_action = monsterChoice(state_.monster);
    hero_first_ = heroActsFirst(hero, state_.monster);
    state_.phase = hero_first_ ? TBattlePhase::Hero : TBattlePhase::Monster;
    return true;
  }

  // menu_rects as the side menu, the entries without a label disabled, each labelled for the
  // runner.
  void enterCommandMenu() {
    EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), 8);
    std::vector<std::string> names(9);
    // This must follow EnterRect, which sets up the whole menu. With 1 SP, entry 1 and the unused
    // entries 4 to 8 are disabled, and their names stay empty.
    for (size_t i = 0; i < 9; ++i) {
      if (side_labels[i].empty())
        menu_rects[i].rect = kDisabledRect;
      else
        names[i] = side_labels[i];
    }
    setHitLabels(menu_rects.data(), names);
  }

  bool heroPhase() {
    const TBattleTurn turn = heroTurn(hero, state_.command, state_.monster_action, state_.monster);
    state_.hero_result = turn.result;
    showTurn(turn);
    if (isBlow(state_.command)) {
      if (!shakeMonster()) return false;
      back_picture.copyRect(kBattleWindow, base_picture, kBattleWindow);
      const bool held = state_.command == kActionAttack && state_.monster_action == kActionGuard;
      if (!playEffectStrip(held ? kMiss : kBurst)) return false;
      if (!showDamage(turn.result)) return false;
    }
    // The enhanced gauge already stands where the blow leaves the monster, as the text says.
    if (!classicLook() && turn.result >= 0) {
      TMonsterData after = state_.monster;
      after.hp -= turn.result;
      drawEnemyStatus(back_picture, after);
    }
    if (!messageWait(turn.text)) return false;
    end_ = applyHeroTurn(hero, state_.monster, turn.result, state_.sp_start);
    drawStatus();
    state_.phase = hero_first_ ? TBattlePhase::Monster : TBattlePhase::Command;
    return true;
  }

  bool monsterPhase() {
    const TBattleTurn turn =
        monsterTurn(hero, state_.command, state_.monster_action, state_.monster);
    state_.monster_result = turn.result;
    showTurn(turn);
    if (isBlow(state_.monster_action)) {
      if (!bm_quakeDraw(back_picture, clean_, 0, 6, 5, kBattleWindow) && !running) return false;
      if (!classicLook() && turn.result >= 0) drawHeroLoss(back_picture, turn.result);
    }
    if (!messageWait(turn.text)) return false;
    end_ = applyMonsterTurn(hero, state_.monster, turn.result);
    drawStatus();
    state_.phase = hero_first_ ? TBattlePhase::Command : TBattlePhase::Hero;
    return true;
  }

  void showTurn(const TBattleTurn& turn) {
    message_lines[0] = turn.text;
    drawMessagePanel(back_picture, message_lines, kBattleLines - 1, -1);
    playEffect(turn.sound);
  }

  // The hero's gauges, and in the enhanced look the monster's box above the window.
  void drawStatus() {
    drawBattleStatus(back_picture);
    if (!classicLook()) drawEnemyStatus(back_picture, state_.monster);
  }

  static bool isBlow(int32_t action) { return action == kActionAttack || action == kActionStrong; }

  // The monster reels from the blow: six frames, 5 pixels left and right.
  bool shakeMonster() {
    for (int32_t i = 0; i < 6; ++i) {
      back_picture.copyRect(kBattleWindow, backdrop_, kBattleWindow);
      const int32_t dx = i % 2 == 0 ? -5 : 5;
      bm_blendDraw(monster_, back_picture,
                   {kBattleMonster.left + dx, kBattleMonster.top, kBattleMonster.right + dx,
                    kBattleMonster.bottom},
                   true, 100);
      presentPicture(back_picture);
      WaitTime(50);
      if (!running) return false;
    }
    return true;
  }

  // Strip 0 over the monster, on the battle window with the monster as its clean background;
  // the window is put back clean afterwards. A strip that never loaded is skipped.
  bool playEffectStrip(const std::array<TAnimPair, 7>& seq) {
    // A reference to the shared strip, so the sequence and the drawn count set here stay in it
    // after the battle.
    TAnimStrip& strip = anim_strips[0];
    if (strip.frame_w <= 0 || strip.frame_h <= 0) return true;
    bm_animSetSeq(strip, seq, static_cast<int32_t>(seq.size()) - 1);
    strip.drawn = 0;  // the battle window was redrawn under whatever it showed last
    bm_animMove(strip, back_picture, base_picture, kStripX, kStripY);
    const bool ok = bm_animPlay(strip, back_picture, base_picture, kStripX, kStripY, kStripSteps);
    // Cleared again because the copy below wipes the last frame, and a later use must not try to
    // restore what was under it.
    strip.drawn = 0;
    back_picture.copyRect(kBattleWindow, base_picture, kBattleWindow);
    return ok && running;
  }

  bool showDamage(int32_t damage) {
    // A copy, so the size and colour set here leave the picture's own font as it was.
    TFont font = back_picture.font;
    font.size = 20;
    font.color = {255, 0, 0};
    bm_stateNumDraw(back_picture, kBattleMonster.left, kBattleMonster.top, 10, damage, font);
    return running;
  }

  bool victory() {
    message_lines[0] = battleVictoryText(state_.monster);
    playEffect(kSoundSuccess);
    if (!messageWait(message_lines[0])) return false;
    // Applied between the two messages, because the second one names the amount this call returns.
    const int32_t gained = applyVictory(hero, state_.monster);
    message_lines[0] = battleExpText(gained);
    return messageWait(message_lines[0]);
  }

  bool defeat() {
    message_lines[0] = battleDefeatText();
    playEffect(kSoundFail);
    if (!messageWait(message_lines[0])) return false;
    applyDefeat(hero);
    return true;
  }

  // The battle window cross-fades into the day's status screen.
  void closing() {
    drawMenuBackground(base_picture, 0, 0, kStatusFrame);
    drawStatusPanel(base_picture);
    bm_fadeDraw(base_picture, back_picture, 0, 10, kBattleWindow, base_picture);
    // What the enhanced look drew outside the window goes with it.
    if (!classicLook()) back_picture = base_picture;
  }

  bool at_ruin_;
  int32_t place_number_;
  TBattleState state_;
  TBattleEnd end_ = TBattleEnd::None;
  // Decided anew in each command(); it tells a finished turn whether the other side still has to
  // act or the round is over.
  bool hero_first_ = false;
  TPicture place_, monster_;
  TPicture backdrop_;  // the battle window without the monster
  TPicture clean_;     // the status screen without the battle window
};

}  // namespace

THeroBattleResult heroBattle(bool at_ruin, int32_t place_picture, const TMonsterData& monster) {
  TBattleScreen screen(at_ruin, place_picture, monster);
  return screen.run();
}
