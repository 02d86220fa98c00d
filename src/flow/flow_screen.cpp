#include "flow/flow_screen.h"

#include <array>
#include <vector>

#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/hit_rect.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "scene/adv_run.h"
#include "screens/menu_screen.h"
#include "screens/slot_screen.h"
#include "sound/tnoty.h"
#include "state/save_slots.h"

bool messageWait(const std::string& text) {
  const std::array<std::string, 1> lines{text};
  drawMessagePanel(back_picture, lines, 0, -1);
  presentPicture(back_picture);
  click_result = -1;
  TWaitState published;
  published.kind = TWaitKind::MessageClick;
  published.mode = -1;
  published.text = text;
  const TWaitScope scope(published, [] { return click_result == -1; });
  while (click_result == -1) {
    if (!WaitTime(100) || !running) return false;
  }
  return true;
}

bool playScene(const std::string& file, const std::string& label) {
  ADVrun(back_picture, base_picture, scene_vars, label, base_folder + file);
  return running;
}

bool playStory(const std::string& label) { return playScene(kBaseScenes, label); }

void playMusic(int32_t entry) {
  if (sound_player) sound_player->PlayFromPack(base_folder + kMusicPack, entry, 1);
}

void stopSounds() {
  if (sound_player) sound_player->StopPlayers(true, true, false);
}

void enterSideMenu(std::span<const std::string> labels, int32_t last) {
  EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), 8);
  std::vector<std::string> names(9);
  for (int32_t i = 0; i < 9; ++i) {
    const bool shown = i <= last && static_cast<size_t>(i) < labels.size() &&
                       !labels[static_cast<size_t>(i)].empty();
    if (shown)
      names[static_cast<size_t>(i)] = labels[static_cast<size_t>(i)];
    else
      menu_rects[static_cast<size_t>(i)].rect = kDisabledRect;
  }
  setHitLabels(menu_rects.data(), names);
}

void enterMenu(std::span<const TRect> rects, std::span<const std::string> labels) {
  EnterRect(menu_rects.data(), 9, rects.data(), static_cast<int32_t>(rects.size()) - 1);
  setHitLabels(menu_rects.data(), std::vector<std::string>(labels.begin(), labels.end()));
}

int32_t menuChoice() { return click_result == 998 ? -1 : choice_index; }

void showSlotScreen(const std::array<TRect, 3>& rects) {
  drawSlotScreen(back_picture);
  std::array<std::string, kSlotCount> labels;
  for (int32_t s = 0; s < kSlotCount; ++s)
    labels[static_cast<size_t>(s)] = slotText(saveFolder(), s);
  enterMenu(rects, labels);
  presentPicture(back_picture);
}
