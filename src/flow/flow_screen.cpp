/*
 * Joins the states to the layers below: scenes run on the two shared pictures, menus are put into
 * menu_rects, and a finished wait is read back as a choice. A state enters its menu with
 * enterSideMenu or enterMenu, waits, and then asks menuChoice, which reads what the last wait left
 * and so has to be called before the next one.
 */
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

bool playScene(const std::string& file, const std::string& label) {
  ADVrun(back_picture, base_picture, scene_vars, label, base_folder + file);
  // running is read after the scene, so true means only that the program goes on, not how the
  // scene ended.
  return running;
}

bool playStory(const std::string& label) { return playScene(kBaseScenes, label); }

void enterSideMenu(std::span<const std::string> labels, int32_t last) {
  EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), 8);
  std::vector<std::string> names(9);
  for (int32_t i = 0; i < 9; ++i) {
    // An entry needs a number up to last and a label that is not empty. With last 5 and six full
    // labels, entries 6 to 8 get kDisabledRect and an empty name.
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

int32_t menuChoice() { return click_result == kClickCancelled ? -1 : choice_index; }

void showSlotScreen(const std::array<TRect, 3>& rects) {
  drawSlotScreen(back_picture);
  std::array<std::string, kSlotCount> labels;
  for (int32_t s = 0; s < kSlotCount; ++s)
    labels[static_cast<size_t>(s)] = slotText(saveFolder(), s);
  enterMenu(rects, labels);
  presentPicture(back_picture);
}
