#include "gfx/text_masks.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "text/cp932.h"

namespace {

using TMaskKey = std::tuple<std::string, int32_t, bool, std::string>;

// Bounded so that text that keeps changing (counters, scene lines) cannot grow it forever.
constexpr size_t kMaxCachedLines = 2048;

}  // namespace

std::shared_ptr<const TTextMask> lineMask(const TFont& font, const std::string& line_cp932) {
  static std::map<TMaskKey, std::shared_ptr<const TTextMask>> cache;
  TMaskKey key{font.face, font.size, font.bold, line_cp932};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto mask = std::make_shared<TTextMask>();
  if (!renderTextMask(toUtf8(font.face), font.size, font.bold, toUtf8(line_cp932), *mask))
    *mask = TTextMask{};
  if (cache.size() >= kMaxCachedLines) cache.clear();
  cache.emplace(std::move(key), mask);
  return mask;
}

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
    uint8_t* d = picture.row(py);
    for (int32_t px = x0; px < x1; ++px) {
      if (!ink[px - x]) continue;
      if (ink_map) (*ink_map)[static_cast<size_t>(py) * picture.width() + px] = 1;
      d[px * 3] = colour.r;
      d[px * 3 + 1] = colour.g;
      d[px * 3 + 2] = colour.b;
    }
  }
}
