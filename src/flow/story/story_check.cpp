#include "flow/story/story_check.h"

#include <array>
#include <optional>

#include "flow/flow_screen.h"
#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "scene/adv_vars.h"
#include "screens/menu_screen.h"
#include "screens/slot_screen.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_slots.h"
#include "state/unlocks.h"
#include "text/cp932.h"

namespace {

constexpr std::optional<TMainState> kStopped;
constexpr TMainState kTitle = TMainState::kTitlePicture;
constexpr TMainState kDayStatus = TMainState::kDayStatus;

// A stage that plays its scene once a condition holds, then moves on.
struct TStoryStage {
  const char* scene;
  bool (*due)(const THeroStatus&);
  bool clears_guest_points;
};

bool always(const THeroStatus&) { return true; }
bool never(const THeroStatus&) { return false; }

// Stages 0..15 by the story's table; 6 and 13 first play their side scene, 16 and 17 are the
// ending and the last game over.
const std::array<TStoryStage, 16>& storyStages() {
  static const std::array<TStoryStage, 16> stages{{
      {"プロローグ", always, false},
      {nullptr, always, false},
      {"story1-1", [](const THeroStatus& h) { return h.reputation >= 20; }, false},
      {"story1-2", [](const THeroStatus& h) { return h.reputation >= 40; }, false},
      {"story1-3", [](const THeroStatus& h) { return h.guest_points >= 150 && h.reputation >= 60; },
       true},
      {"story2-1", [](const THeroStatus& h) { return h.reputation >= 90; }, false},
      {"story2-2",
       [](const THeroStatus& h) { return h.reputation >= 160 && placedAnywhere(kStoryTreasure); },
       false},
      {nullptr, never, false},  // a raid that carries off treasure 13 moves on
      {"story2-3", [](const THeroStatus& h) { return h.guest_points >= 300; }, true},
      {"story3-1", [](const THeroStatus& h) { return h.reputation >= 200; }, false},
      {"story3-2", [](const THeroStatus& h) { return h.reputation >= 230; }, false},
      {"story3-3", [](const THeroStatus& h) { return h.guest_points >= 400; }, true},
      {"story4-1", [](const THeroStatus& h) { return h.reputation >= 350; }, false},
      {"story4-2",
       [](const THeroStatus& h) { return h.reputation >= 400 && placedAnywhere(kLightStone); },
       false},
      {"story4-3",
       [](const THeroStatus& h) { return h.guest_points >= 5 && treasureInUse(kLightStone); },
       true},
      {nullptr, never, false},  // winning in ruin 9 moves on
  }};
  return stages;
}

// Stage 6 and 13 open with a side scene, once.
bool playSideScene(const TStoryServices& s, size_t index, const char* label) {
  if (hero.side_seen[index] != 0) return true;
  if (!s.play(sj(label))) return false;
  hero.side_seen[index] = 1;
  return true;
}

std::optional<TMainState> ending(const TStoryServices& s) {
  if (!s.play(sj("エンディング1"))) return kStopped;
  if (scene_vars.num[0] == 0) {
    int32_t slot = s.pick_ending_slot();
    if (slot < 0) return kStopped;
    resetForNewCycle();
    // A save that failed has said so in its box; the player may then try another slot, as at
    // the day menu, rather than lose the new cycle's save without a word.
    while (!(s.save ? s.save(slot) : saveGame(saveSlotPath(saveFolder(), slot)))) {
      if (!s.pick_slot_again) break;
      const std::optional<int32_t> again = s.pick_slot_again();
      if (!again) return kStopped;
      if (*again == kSlotCancelled) break;
      slot = *again;
    }
  }
  return kDayStatus;
}

// The slot screen with all three slots, shown again until one is chosen.
int32_t pickEndingSlot() {
  for (;;) {
    showSlotScreen(kSlotBoxes);
    if (!WaitChoice(kModePlainMenu)) return -1;
    const int32_t slot = endingSlot(slotPicked(click_result, choice_index));
    if (slot >= 0) return slot;
  }
}

// After a failed save: the day menu's slot screen, with its prompt, where a right click gives
// the save up with the day menu's message.
std::optional<int32_t> pickSlotAgain() {
  for (;;) {
    const std::array<std::string, 1> prompt{savePromptText()};
    drawMessagePanel(back_picture, prompt, 0, -1);
    showSlotScreen(kSlotBoxes);
    if (!WaitChoice(kModePlainMenu)) return std::nullopt;
    const int32_t picked = slotPicked(click_result, choice_index);
    if (picked == kSlotCancelled) {
      const TSlotStep cancelled = saveStep(saveFolder(), kSlotCancelled);
      if (!messageWait(cancelled.message)) return std::nullopt;
      return kSlotCancelled;
    }
    if (picked >= 0 && picked < kSlotCount) return picked;
  }
}

}  // namespace

std::optional<TMainState> storyCheck(const TStoryServices& s) {
  stopSounds();
  // The anger comes first: with both due, the demon lord ends the game.
  if (hero.anger >= 100) return s.play(sj("ゲームオーバー1")) ? kTitle : kStopped;
  if (hero.money < 0) return s.play(sj("ゲームオーバー2")) ? kTitle : kStopped;

  const int32_t stage = hero.stage;
  if (stage == 16) return ending(s);
  if (stage == 17) return s.play(sj("ゲームオーバー3")) ? kTitle : kStopped;
  if (stage < 0 || stage > 15) return kDayStatus;

  if (stage == 6 && !playSideScene(s, 0, "サイド0")) return kStopped;
  if (stage == 13 && !playSideScene(s, 1, "サイド1")) return kStopped;
  const TStoryStage& st = storyStages()[static_cast<size_t>(stage)];
  if (st.due(hero)) {
    if (st.scene != nullptr && !s.play(sj(st.scene))) return kStopped;
    if (st.clears_guest_points) hero.guest_points = 0;
    hero.stage = stage + 1;
  }
  return kDayStatus;
}

TStoryServices gameStoryServices() { return {playStory, pickEndingSlot, pickSlotAgain, {}}; }

TStep stateStoryCheck(TFlowContext&) {
  const std::optional<TMainState> next = storyCheck(gameStoryServices());
  if (!next) return goTo(TMainState::kStoryCheck);  // the window closed: the loop ends
  // A game over goes to the title at once; the day's status follows after the usual pause.
  return *next == kTitle ? goToAtOnce(kTitle) : goTo(*next);
}
