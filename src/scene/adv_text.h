#pragma once
// Glyph pieces of the scene's own text layouts (the text window, the scroll).
#include <cstdint>
#include <string>

#include "gfx/picture.h"
#include "platform/fonts.h"

// The pixel height of "Ｏ" in the font: the line pitch of the text window.
int32_t advLetterHeight(const TFont& font);
// The binary mask of one CP932 line (empty when the font cannot render it).
TTextMask advLineMask(const TFont& font, const std::string& line_cp932);
// Sets the mask's ink pixels to colour with its top-left corner at (x, y), inside clip only.
void advDrawMask(TPicture& picture, const TTextMask& mask, int32_t x, int32_t y, TColor colour,
                 TRect clip);
// Splits at carriage returns; a text ending with one has no extra empty line.
std::vector<std::string> advTextLines(const std::string& text);
