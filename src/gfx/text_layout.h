#pragma once
// The line layout shared by the plain and the outlined text: the text's lines drawn on a white
// scratch picture of the rect's size, ready to be laid onto the target.
#include <string>

#include "gfx/picture.h"

// Turns a pure white font colour into (250,250,250) on the font itself: white is the
// transparent key of every text routine.
void keepTextVisible(TFont& font);

// Lines start at y = 5, each prefixed with a blank. A line is drawn only while its y lies
// above the scratch height less the font size; fonts below 19 points advance by size + 5,
// larger ones by the height of "Ｏ" + 10.
TPicture layoutText(const std::string& text, TRect rect, const TFont& font);
