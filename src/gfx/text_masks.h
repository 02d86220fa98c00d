#pragma once
// Rendered lines of text, kept so that screens redrawn every frame (the status panel, menus)
// do not rasterise the same lines again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "platform/fonts.h"

// The binary mask of one CP932 line in the font's face, size and weight (colour does not
// matter). Never null; an empty mask when the font cannot be opened.
std::shared_ptr<const TTextMask> lineMask(const TFont& font, const std::string& line_cp932);

// The pixel height of "Ｏ" in the font, which spaces lines of large fonts.
int32_t fullWidthOHeight(const TFont& font);

// Sets ink pixels of mask to colour with the mask's top-left corner at (x, y), clipped to the
// picture; marks them in ink_map (one byte a picture pixel) when one is given.
void drawMask(TPicture& picture, int32_t x, int32_t y, const TTextMask& mask, TColor colour,
              std::vector<uint8_t>* ink_map = nullptr);
