#pragma once
// The slot screen: the grey panel and the three slot boxes with their texts.
#include <array>
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "state/save_slots.h"

// Slot files are read from base.
void drawSlotScreen(TPicture& picture, const std::string& base);
// The autosave's panel and box with its text, read from base.
void drawAutosaveBox(TPicture& picture, const std::string& base);
// The same from the save folder (saveFolder()).
void drawSlotScreen(TPicture& picture);

// Hit rectangles for menu_rects entries 0..2: every box, or for loading the boxes of slots
// that hold a file (the others are (-1, -1, -1, -1)). A broken save can be chosen, so that its
// box says which file it is.
std::array<TRect, kSlotCount> slotRects(const std::string& base, bool for_loading);

// The slot a slot screen's WaitChoice gave (kSlotCancelled, kSlotNone or 0..2).
int32_t slotPicked(int32_t click_result, int32_t choice_index);
// The same on the continue screen, where entry 3 is the autosave (kAutosaveSlot).
int32_t loadPicked(int32_t click_result, int32_t choice_index);
