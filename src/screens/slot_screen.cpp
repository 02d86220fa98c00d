/*
 * Draws the save slots and the autosave box, and turns the result of a wait into a slot number.
 * The slot order is shared throughout: box, hit rectangle and choice index s all mean slot s, with
 * the autosave handled apart from the three.
 */
#include "screens/slot_screen.h"

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "input/input_modes.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "platform/look_setting.h"
#include "state/save_slots.h"

void drawSlotScreen(TPicture& picture, const std::string& base) {
  picture.fill(kSlotPanel, TColor{192, 192, 192});
  TFont font;
  font.size = 17;
  font.color = kWhite;
  for (int32_t s = 0; s < kSlotCount; ++s) {
    const TRect box = kSlotBoxes[static_cast<size_t>(s)];
    picture.fill(box, kBlack);
    // The classic look shows the plain slot text, the enhanced look the detailed one.
    bm_textDraw(classicLook() ? slotText(base, s) : slotDetailText(base, s), box, picture, font);
  }
}

void drawAutosaveBox(TPicture& picture, const std::string& base) {
  picture.fill(kAutosavePanel, TColor{192, 192, 192});
  picture.fill(kAutosaveBox, kBlack);
  TFont font;
  font.size = 17;
  font.color = kWhite;
  bm_textDraw(autosaveText(base), kAutosaveBox, picture, font);
}

void drawSlotScreen(TPicture& picture) { drawSlotScreen(picture, saveFolder()); }

std::array<TRect, kSlotCount> slotRects(const std::string& base, bool for_loading) {
  // Empty slots keep their place with an off-screen rectangle, so the later slots' indices do not
  // shift.
  std::array<TRect, kSlotCount> rects = kSlotBoxes;
  if (for_loading)
    for (int32_t s = 0; s < kSlotCount; ++s)
      if (slotFile(base, s) == TSlotFile::kEmpty)
        rects[static_cast<size_t>(s)] = TRect{-1, -1, -1, -1};
  return rects;
}

int32_t slotPicked(int32_t click_result, int32_t choice_index) {
  if (click_result == kClickCancelled) return kSlotCancelled;
  if (click_result == kClickChosen) {
    // A choice of -1 counts as cancelling; other indices outside the slots fall through to
    // kSlotNone.
    if (choice_index == -1) return kSlotCancelled;
    if (choice_index >= 0 && choice_index < kSlotCount) return choice_index;
  }
  return kSlotNone;
}

int32_t loadPicked(int32_t click_result, int32_t choice_index) {
  // Tested first because slotPicked knows only the three slots and would give kSlotNone for the
  // autosave.
  if (click_result == kClickChosen && choice_index == kAutosaveSlot) return kAutosaveSlot;
  return slotPicked(click_result, choice_index);
}
