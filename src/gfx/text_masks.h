#pragma once
// Rendered lines of text, kept so that screens redrawn every frame (the status panel, menus)
// do not rasterise the same lines again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "platform/fonts.h"

// No line is laid out wider than this: wider than any picture the game draws text on, so what
// is cut off is never seen, and a line of a million characters costs what a screenful does.
inline constexpr int32_t kTextMaskMaxWidth = 2048;
// The rendered lines kept, counted in bytes of their masks and texts.
inline constexpr size_t kTextMaskCacheBytes = size_t{8} << 20;

// The start of a CP932 line that covers max_width pixels in the font, cut between characters:
// the whole line when it is no wider. Drawn from x = 0, it gives the same pixels as the whole
// line left of max_width.
std::string lineShownWithin(const TFont& font, const std::string& line_cp932, int32_t max_width);

// The binary mask of one CP932 line in the font's face, size and weight (colour does not
// matter), at most kTextMaskMaxWidth wide. Never null; an empty mask when the font cannot be
// opened.
std::shared_ptr<const TTextMask> lineMask(const TFont& font, const std::string& line_cp932);

// The bytes the cache holds now (for the benchmarks).
size_t lineMaskCacheBytes();

// The pixel height of "Ｏ" in the font, which spaces lines of large fonts.
int32_t fullWidthOHeight(const TFont& font);

// Sets ink pixels of mask to colour with the mask's top-left corner at (x, y), clipped to the
// picture; marks them in ink_map (one byte a picture pixel) when one is given.
void drawMask(TPicture& picture, int32_t x, int32_t y, const TTextMask& mask, TColor colour,
              std::vector<uint8_t>* ink_map = nullptr);
