#pragma once
// Glyph pieces of the scene's own text layouts (the text window, the scroll).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "platform/fonts.h"

// What one page collects. No box shows more than kAdvTextLineLimit bytes of a line (even at
// one pixel a byte, the widest box holds 792), so a longer line is cut there (drawing then cuts
// it exactly where the box ends); lines that would take the page past kAdvPageTextLimit are
// dropped: that is a thousand such lines, more than any box or scroll shows.
inline constexpr size_t kAdvTextLineLimit = 1024;
inline constexpr size_t kAdvPageTextLimit = 1000 * (kAdvTextLineLimit + 1);

// The pixel height of "Ｏ" in the font: the line pitch of the text window.
int32_t advLetterHeight(const TFont& font);
// The binary mask of one CP932 line (empty when the font cannot render it), laid out only as
// far as max_width pixels: what lies beyond is cut where the box ends.
TTextMask advLineMask(const TFont& font, const std::string& line_cp932, int32_t max_width);
// Sets the mask's ink pixels to colour with its top-left corner at (x, y), inside clip only.
void advDrawMask(TPicture& picture, const TTextMask& mask, int32_t x, int32_t y, TColor colour,
                 TRect clip);
// The tops of the lines that the text window shows of a page of `lines` lines: line i at
// L div 3 + i x L while that lies above the window's height less the font size.
std::vector<int32_t> advWindowLineTops(TRect rect, const TFont& font, size_t lines);
// Splits at carriage returns; a text ending with one has no extra empty line.
std::vector<std::string> advTextLines(const std::string& text);
