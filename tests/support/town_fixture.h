#pragma once
// A headless game for the town's tests: a fresh window, the window's mouse handlers, small
// known tables, a new game, and a scratch game folder whose data/ is the built game's, so that
// scenes and pictures are the real ones. Waits for the player are answered from a list; when
// the list runs out the window is closed, so that no test can hang.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/audio.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "scene/adv_vars.h"
#include "state/data_tables.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "support/headless_game.h"
#include "text/cp932.h"

// One answer to a wait: a click (with the button) at a point, or a click on the row of a
// scene choice or menu entry with a given index.
struct TAnswer {
  enum class Kind { Click, Target, Label, Message, Close };
  Kind kind = Kind::Click;
  int32_t x = 400, y = 300;
  int32_t target = 0;
  TMouseButton button = TMouseButton::Left;
  std::string label_utf8;  // Label: clicks scene pages away until an entry of this label shows
  bool moves_first = false;  // the pointer moves onto the point before the click, as a hand does
};
inline TAnswer clickAt(int32_t x, int32_t y, TMouseButton b = TMouseButton::Left) {
  return {TAnswer::Kind::Click, x, y, 0, b};
}
inline TAnswer anyClick() { return clickAt(400, 300); }
inline TAnswer rightClick() { return clickAt(400, 300, TMouseButton::Right); }
inline TAnswer pick(int32_t target) { return {TAnswer::Kind::Target, 0, 0, target}; }
inline TAnswer entry(const std::string& label_utf8) {
  return {TAnswer::Kind::Label, 0, 0, 0, TMouseButton::Left, label_utf8};
}
// The same, with the pointer moved onto the entry first (a map pick takes only what its hover
// has accepted).
inline TAnswer pointAt(const std::string& label_utf8) {
  TAnswer a = entry(label_utf8);
  a.moves_first = true;
  return a;
}
// Clicks scene pages away until a message waits, then clicks it; scenes may grow.
inline TAnswer message() {
  return {TAnswer::Kind::Message};
}
inline TAnswer closeWindow() { return {TAnswer::Kind::Close}; }

class TownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installAudio(nullptr);  // the old audio listens to the old platform's clock
    hp = startHeadlessGame();
    installAudio(makeSilentAudio());
    scene_vars = TAdvVars{};
    resetDayTotals();

    clearAllTables();
    room_kind_table[0].builds = 3;
    monster_table[0].name = sj("ポヨン");
    monster_table[1].name = sj("ツノネズミ");
    newGame();

    folder_ = std::filesystem::temp_directory_path() /
              ("velmor_town_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directory_symlink(std::string(VELMOR_GAME_DIR) + "/data",
                                              folder_ / "data");
    base_folder = folder_.string();
  }

  void TearDown() override {
    hp->setSleepHook({});
    std::filesystem::remove_all(folder_);
  }

  // Answers every wait for the player from the list, in order.
  void answer(std::deque<TAnswer> answers) {
    answers_ = std::move(answers);
    waits_seen_ = 0;
    seen.clear();
    hp->setSleepHook([this](uint32_t) {
      if (hp->pendingEvents() > 0 || !waitingForPlayer()) return;
      ++waits_seen_;
      if (answers_.empty() || waits_seen_ > 500) {
        hp->pushEvent({TPlatformEvent::Kind::Close});
        return;
      }
      const TWaitState& w = currentWait();
      const TAnswer a = answers_.front();
      int32_t x = a.x, y = a.y;
      if (a.kind == TAnswer::Kind::Message &&
          (w.kind == TWaitKind::SceneClick || w.kind == TWaitKind::SceneChoice)) {
        const TRect r = w.targets.empty() ? TRect{10, 10, 10, 10} : w.targets[0].rect;
        pushClick((r.left + r.right) / 2, (r.top + r.bottom) / 2, TMouseButton::Left);
        return;
      }
      if (a.kind == TAnswer::Kind::Label) {
        const TWaitTarget* found = nullptr;
        for (const TWaitTarget& t : w.targets)
          if (toUtf8(t.label) == a.label_utf8) found = &t;
        if (found == nullptr) {
          // A scene's page or its first row, or a message: go on until the menu comes.
          x = w.targets.empty() ? 10 : (w.targets[0].rect.left + w.targets[0].rect.right) / 2;
          y = w.targets.empty() ? 10 : (w.targets[0].rect.top + w.targets[0].rect.bottom) / 2;
          if (w.kind == TWaitKind::Menu) {  // a menu without the entry: the test is wrong
            hp->pushEvent({TPlatformEvent::Kind::Close});
            return;
          }
          pushClick(x, y, TMouseButton::Left);
          return;
        }
        x = (found->rect.left + found->rect.right) / 2;
        y = (found->rect.top + found->rect.bottom) / 2;
      }
      seen.push_back(w);
      answers_.pop_front();
      if (a.kind == TAnswer::Kind::Close) {
        hp->pushEvent({TPlatformEvent::Kind::Close});
        return;
      }
      if (a.kind == TAnswer::Kind::Target) {
        for (const TWaitTarget& t : w.targets)
          if (t.index == a.target) {
            x = (t.rect.left + t.rect.right) / 2;
            y = (t.rect.top + t.rect.bottom) / 2;
          }
      }
      if (a.moves_first) pushMove(x, y);
      pushClick(x, y, a.button);
    });
  }
  void pushMove(int32_t x, int32_t y) {
    hp->setPointer(x, y);
    TPlatformEvent ev;
    ev.kind = TPlatformEvent::Kind::MouseMove;
    ev.x = x;
    ev.y = y;
    hp->pushEvent(ev);
  }
  void pushClick(int32_t x, int32_t y, TMouseButton button) {
    hp->setPointer(x, y);
    TPlatformEvent ev;
    ev.kind = TPlatformEvent::Kind::MouseUp;
    ev.button = button;
    ev.x = x;
    ev.y = y;
    hp->pushEvent(ev);
  }
  size_t answersLeft() const { return answers_.size(); }

  // Clicks through scene pages and message waits, and picks row `row` of every scene choice;
  // closes the window after `clicks` answers.
  void clickThroughChoosing(int32_t row, int32_t clicks = 40) {
    hp->setSleepHook([this, row, clicks](uint32_t) mutable {
      if (hp->pendingEvents() > 0 || !waitingForPlayer()) return;
      TPlatformEvent ev;
      ev.kind = TPlatformEvent::Kind::MouseUp;
      ev.x = 10;
      ev.y = 10;
      const TWaitState& w = currentWait();
      if (clicks-- <= 0) {
        ev.kind = TPlatformEvent::Kind::Close;
      } else if (w.kind == TWaitKind::SceneChoice && static_cast<size_t>(row) < w.targets.size()) {
        const TRect r = w.targets[static_cast<size_t>(row)].rect;
        ev.x = (r.left + r.right) / 2;
        ev.y = (r.top + r.bottom) / 2;
      }
      hp->pushEvent(ev);
    });
  }

  THeadlessPlatform* hp = nullptr;
  std::filesystem::path folder_;
  std::deque<TAnswer> answers_;
  int waits_seen_ = 0;
  std::vector<TWaitState> seen;  // the wait each answer (but page clicks) was given to
};
