/*
 * Turns scene text into pixels in separate steps: a page is split into lines, each line becomes a
 * colourless mask, and the mask's ink is painted into a picture. Masks come from one cache shared
 * by all callers, so a repeated line skips layout and rendering. Line tops are worked out apart
 * from the drawing and are relative to the window, not the picture.
 */
#include "scene/adv_text.h"

#include <algorithm>
#include <tuple>

#include "gfx/bounded_cache.h"
#include "gfx/text_layout.h"
#include "gfx/text_masks.h"
#include "text/cp932.h"

int32_t advLetterHeight(const TFont& font) {
  int32_t w = 0, h = 0;
  // A font that cannot be measured falls back to its nominal size, so a pitch is still available.
  if (!measureText(toUtf8(font.face), font.size, font.bold, "Ｏ", w, h)) return font.size;
  return h;
}

namespace {

// The same scenes come back day after day with the same lines: each is laid out once.
using TAdvMaskKey = std::tuple<std::string, int32_t, bool, std::string, int32_t>;
constexpr size_t kAdvMaskCacheBytes = size_t{4} << 20;

TBoundedCache<TAdvMaskKey, TTextMask>& advMaskCache() {
  static TBoundedCache<TAdvMaskKey, TTextMask> cache(kAdvMaskCacheBytes);
  return cache;
}

}  // namespace

TTextMask advLineMask(const TFont& font, const std::string& line_cp932, int32_t max_width) {
  auto& cache = advMaskCache();
  // The width is part of the key because the same line cut at another width gives another mask;
  // colour is not, since it is applied only when drawing.
  TAdvMaskKey key{font.face, font.size, font.bold, line_cp932, max_width};
  if (const TTextMask* kept = cache.find(key)) return *kept;
  TTextMask mask;
  const std::string shown = lineShownWithin(font, line_cp932, max_width);
  if (!shown.empty()) renderTextMask(toUtf8(font.face), font.size, font.bold, toUtf8(shown), mask);
  const size_t bytes = mask.ink.size() + line_cp932.size() + font.face.size() + 96;
  // A line that renders to nothing is handed over too, as an empty mask.
  cache.keep(std::move(key), mask, bytes);
  return mask;
}

void advDrawMask(TPicture& picture, const TTextMask& mask, int32_t x, int32_t y, TColor colour,
                 TRect clip) {
  // After these four clamps every px - x and py - y lies inside the mask and every pixel inside
  // the picture. With x = -5 drawing starts at picture column 0, mask column 5.
  clip.left = std::max({clip.left, 0, x});
  clip.top = std::max({clip.top, 0, y});
  clip.right = std::min({clip.right, picture.width(), x + mask.width});
  clip.bottom = std::min({clip.bottom, picture.height(), y + mask.height});
  // A mask with less ink than its size claims would be read past its end, so nothing is drawn.
  if (mask.ink.size() < static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height)) return;
  for (int32_t py = clip.top; py < clip.bottom; ++py) {
    const uint8_t* ink = mask.ink.data() + static_cast<size_t>(py - y) * mask.width;
    uint8_t* row = picture.row(py);
    for (int32_t px = clip.left; px < clip.right; ++px) {
      if (!ink[px - x]) continue;
      row[px * 3] = colour.r;
      row[px * 3 + 1] = colour.g;
      row[px * 3 + 2] = colour.b;
    }
  }
}

std::vector<std::string> advTextLines(const std::string& text) { return textLines(text); }

std::vector<int32_t> advWindowLineTops(TRect rect, const TFont& font, size_t lines) {
  const int32_t pitch = advLetterHeight(font);
  std::vector<int32_t> tops;
  for (size_t i = 0; i < lines; ++i) {
    const int64_t y = pitch / 3 + static_cast<int64_t>(i) * pitch;
    // With pitch 24, size 24 and height 80 the tops are 8 and 32; 56 reaches the limit of 56 and
    // ends the list. A pitch of zero would put every line on the same top, so only the first may
    // stay.
    if (y >= rect.height() - font.size || (i > 0 && pitch <= 0)) break;
    tops.push_back(static_cast<int32_t>(y));
  }
  return tops;
}
