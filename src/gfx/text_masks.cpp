#include "gfx/text_masks.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <tuple>

#include "gfx/bounded_cache.h"
#include "text/cp932.h"

namespace {

using TMaskKey = std::tuple<std::string, int32_t, bool, std::string>;

// The widest a byte of text can draw: a full-width character is one em (size x 4/3 pixels at
// 96 dpi) for two bytes, a half-width "W" nearly an em for one; bold adds a pixel.
int32_t widestPerByte(const TFont& font) { return std::max(font.size, 1) * 2 + 2; }

// Where the character that holds byte i begins, so a cut never splits one.
size_t characterStart(const std::string& text, size_t i) {
  size_t at = 0;
  while (at < i) {
    const size_t next = at + (isLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1);
    if (next > i) break;
    at = next;
  }
  return at;
}

using TMaskCache = TBoundedCache<TMaskKey, std::shared_ptr<const TTextMask>>;

TMaskCache& maskCache() {
  static TMaskCache cache(kTextMaskCacheBytes);
  return cache;
}

size_t entryBytes(const TMaskKey& key, const TTextMask& mask) {
  return sizeof(TMaskKey) + std::get<0>(key).size() + std::get<3>(key).size() + mask.ink.size() +
         64;  // the map node and the shared block
}

// Keeps the leftmost `width` columns of a mask.
void cropMask(TTextMask& mask, int32_t width) {
  if (mask.width <= width) return;
  std::vector<uint8_t> ink(static_cast<size_t>(width) * static_cast<size_t>(mask.height));
  for (int32_t y = 0; y < mask.height; ++y)
    std::copy_n(mask.ink.begin() + static_cast<ptrdiff_t>(y) * mask.width, width,
                ink.begin() + static_cast<ptrdiff_t>(y) * width);
  mask.ink = std::move(ink);
  mask.width = width;
}

}  // namespace

std::string lineShownWithin(const TFont& font, const std::string& line_cp932, int32_t max_width) {
  const int32_t per_byte = widestPerByte(font);
  const uint64_t reach = static_cast<uint64_t>(line_cp932.size()) * static_cast<uint64_t>(per_byte);
  if (max_width < 0 || reach <= static_cast<uint64_t>(max_width)) return line_cp932;
  // A glyph after the cut starts at or beyond the cut's advance, and may reach back by less
  // than its own width: the prefix must pass the edge by two glyphs.
  const int64_t needed = int64_t{max_width} + 2 * int64_t{per_byte};
  const std::string face = toUtf8(font.face);
  size_t take = static_cast<size_t>(std::max<int64_t>(max_width / per_byte, 16));
  while (take < line_cp932.size()) {
    const std::string prefix = line_cp932.substr(0, characterStart(line_cp932, take));
    int32_t w = 0, h = 0;
    if (!measureText(face, font.size, font.bold, toUtf8(prefix), w, h)) return prefix;
    if (w >= needed) return prefix;
    take *= 2;
  }
  return line_cp932;
}

std::shared_ptr<const TTextMask> lineMask(const TFont& font, const std::string& line_cp932) {
  TMaskCache& cache = maskCache();
  TMaskKey key{font.face, font.size, font.bold,
               lineShownWithin(font, line_cp932, kTextMaskMaxWidth)};
  if (const auto* kept = cache.find(key)) return *kept;
  auto mask = std::make_shared<TTextMask>();
  if (!renderTextMask(toUtf8(font.face), font.size, font.bold, toUtf8(std::get<3>(key)), *mask))
    *mask = TTextMask{};
  cropMask(*mask, kTextMaskMaxWidth);
  const size_t bytes = entryBytes(key, *mask);
  cache.keep(std::move(key), mask, bytes);
  return mask;
}

size_t lineMaskCacheBytes() { return maskCache().bytes(); }

int32_t fullWidthOHeight(const TFont& font) {
  static std::map<std::tuple<std::string, int32_t, bool>, int32_t> cache;
  const auto key = std::make_tuple(font.face, font.size, font.bold);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  int32_t w = 0, h = 0;
  if (!measureText(toUtf8(font.face), font.size, font.bold, "Ｏ", w, h)) h = 0;
  cache[key] = h;
  return h;
}

void drawMask(TPicture& picture, int32_t x, int32_t y, const TTextMask& mask, TColor colour,
              std::vector<uint8_t>* ink_map) {
  const int32_t x0 = std::max(x, 0), x1 = std::min(x + mask.width, picture.width());
  const int32_t y0 = std::max(y, 0), y1 = std::min(y + mask.height, picture.height());
  for (int32_t py = y0; py < y1; ++py) {
    const uint8_t* ink = mask.ink.data() + static_cast<size_t>(py - y) * mask.width;
    uint8_t* d = picture.rowSpan(py, x0, x1);
    for (int32_t px = x0; px < x1; ++px) {
      if (!ink[px - x]) continue;
      if (ink_map) (*ink_map)[static_cast<size_t>(py) * picture.width() + px] = 1;
      d[px * 3] = colour.r;
      d[px * 3 + 1] = colour.g;
      d[px * 3 + 2] = colour.b;
    }
  }
}
