#include "gfx/text_paint.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <unordered_set>

#include "gfx/bounded_cache.h"
#include "gfx/text_edge.h"

namespace {

// text, face, size, bold, line start, layout size, landing size, outlined, whether white differs
// from the ink in every channel (the outline's one use of the colour).
using TPaintKey =
    std::tuple<std::string, std::string, int32_t, bool, int32_t, int32_t, int32_t, int32_t,
               int32_t, bool, bool>;
using TPaintCache = TBoundedCache<TPaintKey, std::shared_ptr<const TTextPaint>>;

// A screenful of texts is well under it.
constexpr size_t kTextPaintCacheBytes = size_t{32} << 20;
// The texts seen once, by the hash of their key; forgotten all at once past this many.
constexpr size_t kSeenOnceBound = size_t{1} << 16;

TPaintCache& paintCache() {
  static TPaintCache cache(kTextPaintCacheBytes);
  return cache;
}

size_t entryBytes(const TPaintKey& key, const TTextPaint& runs) {
  return sizeof(TPaintKey) + std::get<0>(key).size() + std::get<1>(key).size() +
         runs.size() * sizeof(TPaintRun) + 64;  // the map node and the shared block
}

size_t keyHash(const TPaintKey& key) {
  size_t h = std::hash<std::string>{}(std::get<0>(key)) ^ std::hash<std::string>{}(std::get<1>(key));
  const auto mix = [&h](int64_t v) { h = h * 1099511628211ull ^ static_cast<size_t>(v); };
  mix(std::get<2>(key));
  mix(std::get<3>(key));
  mix(std::get<4>(key));
  mix(std::get<5>(key));
  mix(std::get<6>(key));
  mix(std::get<7>(key));
  mix(std::get<8>(key));
  mix(std::get<9>(key));
  mix(std::get<10>(key));
  return h;
}

// Whether the key was seen before (perhaps another of the same hash, which costs only a run
// build); marks it seen.
bool seenBefore(const TPaintKey& key) {
  static std::unordered_set<size_t> seen;
  if (seen.size() >= kSeenOnceBound) seen.clear();
  return !seen.insert(keyHash(key)).second;
}

uint64_t word(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

}  // namespace

TTextPaint paintRuns(const std::vector<uint8_t>& labels, int32_t w, int32_t h) {
  TTextPaint runs;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* row = labels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int32_t x = 0; x < w;) {
      if (x + 8 <= w && word(row + x) == 0) {
        x += 8;  // most of a text's box is blank
        continue;
      }
      const uint8_t label = row[x];
      int32_t end = x + 1;
      while (end < w && row[end] == label) ++end;
      if (label != kPaintNone)
        runs.push_back({static_cast<uint16_t>(y), static_cast<uint16_t>(x),
                        static_cast<uint16_t>(end), label});
      x = end;
    }
  }
  return runs;
}

void paintText(const TTextPaint& runs, TPicture& target, int32_t left, int32_t top, TColor ink,
               TColor edge) {
  const int32_t j0 = left < 0 ? -left : 0, i0 = top < 0 ? -top : 0;
  for (size_t r = 0; r < runs.size();) {
    // One row's runs together, so that a frame watch saves only the span they cover.
    const int32_t y = runs[r].y;
    size_t end = r;
    while (end < runs.size() && runs[end].y == y) ++end;
    if (y < i0) {
      r = end;
      continue;
    }
    const int32_t from = std::max<int32_t>(runs[r].x0, j0), to = runs[end - 1].x1;
    if (from >= to) {
      r = end;
      continue;
    }
    uint8_t* d = target.rowSpan(top + y, left + from, left + to);
    for (; r < end; ++r) {
      const TPaintRun& run = runs[r];
      const TColor c = run.label == kPaintInk ? ink : edge;
      for (int32_t x = std::max<int32_t>(run.x0, j0); x < run.x1; ++x) {
        uint8_t* t = d + static_cast<size_t>(left + x) * 3;
        t[0] = c.r;
        t[1] = c.g;
        t[2] = c.b;
      }
    }
  }
}

void paintLabels(const std::vector<uint8_t>& labels, int32_t w, int32_t h, TPicture& target,
                 int32_t left, int32_t top, TColor ink, TColor edge) {
  const int32_t j0 = left < 0 ? -left : 0, i0 = top < 0 ? -top : 0;
  if (j0 >= w) return;
  for (int32_t y = i0; y < h; ++y) {
    const uint8_t* row = labels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    uint8_t* d = target.rowSpan(top + y, left + j0, left + w);
    for (int32_t x = j0; x < w; ++x) {
      if (x + 8 <= w && word(row + x) == 0) {
        x += 7;  // nothing to draw in these eight
        continue;
      }
      if (row[x] == kPaintNone) continue;
      const TColor c = row[x] == kPaintInk ? ink : edge;
      uint8_t* t = d + static_cast<size_t>(left + x) * 3;
      t[0] = c.r;
      t[1] = c.g;
      t[2] = c.b;
    }
  }
}

std::shared_ptr<const TTextPaint> laidTextPaint(const std::string& text, TRect rect,
                                                const TFont& font, TLineStart start,
                                                TRect landing, bool outlined) {
  const int32_t w = landing.width(), h = landing.height();
  if (rect.width() <= 0 || rect.height() <= 0 || w <= 0 || h <= 0) return nullptr;
  if (w > kPaintMaxSide || h > kPaintMaxSide) return nullptr;
  if (!outlined && (w != rect.width() || h != rect.height())) return nullptr;
  const bool white_differs = font.color.r != 255 && font.color.g != 255 && font.color.b != 255;
  TPaintKey key{text,         font.face,    font.size, font.bold, static_cast<int32_t>(start),
                rect.width(), rect.height(), w,        h,         outlined,
                outlined && white_differs};
  TPaintCache& cache = paintCache();
  if (const auto* kept = cache.find(key)) return *kept;
  if (!seenBefore(key)) return nullptr;
  const TTextScratch scratch = layoutText(text, rect, font, start, TScratchParts::InkOnly);
  auto runs = std::make_shared<const TTextPaint>(
      paintRuns(outlined ? edgeLabels(scratch, w, h, white_differs) : scratch.ink, w, h));
  const size_t bytes = entryBytes(key, *runs);
  cache.keep(std::move(key), runs, bytes);
  return runs;
}

size_t textPaintCacheBytes() { return paintCache().bytes(); }
