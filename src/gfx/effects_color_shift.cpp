#include <algorithm>
#include <array>

#include "gfx/effects.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The amounts repeat every three bytes (red, green, blue); 48 bytes hold the pattern a whole
// number of times and fill three 16-byte vectors.
constexpr size_t kPatternBytes = 48;
using TPattern = std::array<uint8_t, kPatternBytes>;

uint8_t shiftChannel(uint8_t v, uint8_t amount, bool add) {
  const int32_t shifted = add ? v + amount : v - amount;
  return static_cast<uint8_t>(std::clamp(shifted, 0, 255));
}

// The saturating add or subtract of a whole run of channels, starting at a red one.
void shiftRun(uint8_t* p, size_t bytes, const TPattern& amounts, bool add) {
  size_t i = 0;
#if defined(__SSE2__)
  const auto at = [&](size_t k) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(amounts.data() + k));
  };
  const __m128i a0 = at(0), a1 = at(16), a2 = at(32);
  for (; i + kPatternBytes <= bytes; i += kPatternBytes) {
    auto* v = reinterpret_cast<__m128i*>(p + i);
    const __m128i v0 = _mm_loadu_si128(v), v1 = _mm_loadu_si128(v + 1),
                  v2 = _mm_loadu_si128(v + 2);
    _mm_storeu_si128(v, add ? _mm_adds_epu8(v0, a0) : _mm_subs_epu8(v0, a0));
    _mm_storeu_si128(v + 1, add ? _mm_adds_epu8(v1, a1) : _mm_subs_epu8(v1, a1));
    _mm_storeu_si128(v + 2, add ? _mm_adds_epu8(v2, a2) : _mm_subs_epu8(v2, a2));
  }
#endif
  for (; i < bytes; ++i) p[i] = shiftChannel(p[i], amounts[i % 3], add);
}

}  // namespace

bool bm_colorShift(TPicture& picture, TRect rect, uint8_t red, uint8_t green, uint8_t blue,
                   bool add, bool skip_white) {
  if (rect.left < 0 || rect.top < 0 || rect.right < 0 || rect.bottom < 0) return false;
  rect.right = std::min(rect.right, picture.width());
  rect.bottom = std::min(rect.bottom, picture.height());
  if (rect.left >= rect.right || rect.top >= rect.bottom) return true;

  TPattern amounts{};
  const std::array<uint8_t, 3> rgb{red, green, blue};
  for (size_t i = 0; i < kPatternBytes; ++i) amounts[i] = rgb[i % 3];
  const size_t left = static_cast<size_t>(rect.left) * 3;
  const size_t bytes = static_cast<size_t>(rect.right - rect.left) * 3;
  // Added to, pure white stays white anyway: only a subtraction has white pixels to step over.
  const bool keep_white = skip_white && !add;
  for (int32_t y = rect.top; y < rect.bottom; ++y) {
    uint8_t* p = picture.row(y) + left;
    if (!keep_white) {
      shiftRun(p, bytes, amounts, add);
      continue;
    }
    for (uint8_t* const end = p + bytes; p != end; p += 3) {
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
      p[0] = shiftChannel(p[0], red, false);
      p[1] = shiftChannel(p[1], green, false);
      p[2] = shiftChannel(p[2], blue, false);
    }
  }
  return true;
}
