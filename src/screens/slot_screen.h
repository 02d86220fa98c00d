#pragma once
// The slot screen: the grey panel and the three slot boxes with their texts.
#include <string>

#include "gfx/picture.h"

// Slot files are read from base.
void drawSlotScreen(TPicture& picture, const std::string& base);
// The autosave's panel and box with its text, read from base.
void drawAutosaveBox(TPicture& picture, const std::string& base);
// The same from the save folder (saveFolder()).
void drawSlotScreen(TPicture& picture);
