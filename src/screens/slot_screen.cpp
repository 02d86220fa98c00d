#include "screens/slot_screen.h"

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "platform/files.h"
#include "platform/game_folders.h"
#include "state/save_slots.h"

void drawSlotScreen(TPicture& picture, const std::string& base) {
  picture.fill(kSlotPanel, TColor{192, 192, 192});
  TFont font;
  font.size = 17;
  font.color = kWhite;
  for (int32_t s = 0; s < kSlotCount; ++s) {
    const TRect box = kSlotBoxes[static_cast<size_t>(s)];
    picture.fill(box, kBlack);
    bm_textDraw(slotText(base, s), box, picture, font);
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
