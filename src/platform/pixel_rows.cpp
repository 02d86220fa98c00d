#include "platform/pixel_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

void scalarRow(const uint8_t* rgb, uint8_t* xrgb, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i, rgb += 3, xrgb += 4) {
    xrgb[0] = rgb[2];
    xrgb[1] = rgb[1];
    xrgb[2] = rgb[0];
    xrgb[3] = 0;
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels a step: 12 bytes into each 128-bit half, spread to four 32-bit pixels by one
// shuffle. The last loads read 8 bytes past the pixels they use, so the tail is kept scalar.
__attribute__((target("avx2"))) void avx2Row(const uint8_t* rgb, uint8_t* xrgb, size_t pixels) {
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1, 2, 1,
                                         0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  size_t i = 0;
  for (; i + 8 <= pixels && (pixels - i) * 3 >= 28; i += 8) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + i * 3));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + i * 3 + 12));
    const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(xrgb + i * 4), _mm256_shuffle_epi8(both, order));
  }
  scalarRow(rgb + i * 3, xrgb + i * 4, pixels - i);
}
#endif

}  // namespace

void rgb24ToXrgb32(const uint8_t* rgb, uint8_t* xrgb, size_t pixels) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    avx2Row(rgb, xrgb, pixels);
    return;
  }
#endif
  scalarRow(rgb, xrgb, pixels);
}
