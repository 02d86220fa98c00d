/*
 * Copies or blends rows of three-byte pixels, with or without pure white as transparent, through
 * scalar, SSE2 or AVX2 loops. The keyed and blending row functions switch on one shared choice,
 * set at first use to the last entry of availableBlendUnits and changeable through setBlendUnit.
 * Vector blending covers percents 1 to 99; others go to the scalar blendChannel. The SSE2 loops
 * take whole blocks and leave the remainder to scalar code that gives the same results.
 */
#include "gfx/blend_rows.h"

#include <cstring>

#include "gfx/blend_rows_avx2.h"
#include "gfx/blend_units.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The AND is 0xFF only when all three bytes are, so 255, 255, 254 is not transparent.
bool isWhite(const uint8_t* p) { return (p[0] & p[1] & p[2]) == 0xFF; }

void scalarKeyedCopy(const uint8_t* s, uint8_t* d, size_t n) {
  for (size_t i = 0; i < n; ++i, s += 3, d += 3) {
    if (isWhite(s)) continue;
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
  }
}

void scalarKeyedBlend(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  for (size_t i = 0; i < n; ++i, s += 3, d += 3) {
    if (isWhite(s)) continue;
    d[0] = blendChannel(percent, s[0], d[0]);
    d[1] = blendChannel(percent, s[1], d[1]);
    d[2] = blendChannel(percent, s[2], d[2]);
  }
}

#if defined(__SSE2__)
// SSE2 is part of every x86-64 processor. Other machines take the scalar loops.

// The integer form of blendChannel for percents 1..99 on eight 16-bit lanes. up / 100 is a
// multiply-high by 41944 and a shift by 6, exact for up below 43690 (up is at most 25550).
struct TLaneBlend {
  explicit TLaneBlend(int32_t percent)
      : ps(_mm_set1_epi16(static_cast<int16_t>(percent))),
        pt(_mm_set1_epi16(static_cast<int16_t>(100 - percent))) {}
  __m128i lanes(__m128i s, __m128i d) const {
    const __m128i up =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, ps), _mm_mullo_epi16(d, pt)), half);
    // At 50 percent, 1 over 0 gives up = 100 and q = 1, a tie with odd q, so 0.5 becomes 0; 3 over
    // 0 gives up = 200 and q = 2, which is even and stays.
    const __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(up, magic), 6);
    // A remainder of exactly 50 rounds to the even neighbour: back off from an odd q.
    const __m128i tie =
        _mm_and_si128(_mm_cmpeq_epi16(up, _mm_mullo_epi16(q, hundred)), _mm_and_si128(q, one));
    return _mm_sub_epi16(q, tie);
  }
  // Sixteen channels.
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    // Both halves are widened to 16 bits and packed back in the same order; results never exceed
    // 255, so the saturation changes nothing.
    return _mm_packus_epi16(lanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            lanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
  }
  __m128i ps, pt;
  __m128i half = _mm_set1_epi16(50), hundred = _mm_set1_epi16(100);
  __m128i magic = _mm_set1_epi16(static_cast<int16_t>(41944)), one = _mm_set1_epi16(1);
};

__m128i load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
__m128i select(__m128i keep_mask, __m128i kept, __m128i other) {
  return _mm_or_si128(_mm_and_si128(keep_mask, kept), _mm_andnot_si128(keep_mask, other));
}

__m128i bytePattern(int first) {
  alignas(16) uint8_t b[16];
  for (int i = 0; i < 16; ++i) b[i] = (i % 3 == first) ? 0xFF : 0;
  return _mm_load_si128(reinterpret_cast<const __m128i*>(b));
}

// Sixteen pixels (48 bytes, three registers): every byte 0xFF where its pixel is pure white.
void whiteMask(const __m128i src[3], __m128i mask[3]) {
  static const __m128i starts[3] = {bytePattern(0), bytePattern(1), bytePattern(2)};
  const __m128i ff = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i e0 = _mm_cmpeq_epi8(src[0], ff), e1 = _mm_cmpeq_epi8(src[1], ff),
                e2 = _mm_cmpeq_epi8(src[2], ff);
  // At each pixel's first byte: that byte and the next two are all 0xFF. Pixels begin at
  // bytes 0, 3, .. 15 of the first register, 2, 5, .. of the second and 1, 4, .. of the third.
  auto next = [](__m128i a, __m128i b, int n) {
    // Byte i of the result is byte i + n of a and b read as one run, so a pixel begun at the end
    // of a is tested with its bytes in b.
    return n == 1 ? _mm_or_si128(_mm_srli_si128(a, 1), _mm_slli_si128(b, 15))
                  : _mm_or_si128(_mm_srli_si128(a, 2), _mm_slli_si128(b, 14));
  };
  const __m128i none = _mm_setzero_si128();
  const __m128i f0 =
      _mm_and_si128(_mm_and_si128(e0, starts[0]), _mm_and_si128(next(e0, e1, 1), next(e0, e1, 2)));
  const __m128i f1 =
      _mm_and_si128(_mm_and_si128(e1, starts[2]), _mm_and_si128(next(e1, e2, 1), next(e1, e2, 2)));
  // The block's last pixel fills bytes 13 to 15 here, so nothing follows it and zeros can be
  // shifted in.
  const __m128i f2 = _mm_and_si128(_mm_and_si128(e2, starts[1]),
                                   _mm_and_si128(next(e2, none, 1), next(e2, none, 2)));
  // Spread each flag over its pixel's three bytes, across register boundaries.
  auto spread = [](__m128i f, __m128i before) {
    // A flag at byte 15 of the register before marks bytes 0 and 1 here, a flag at byte 14 only
    // byte 0.
    return _mm_or_si128(_mm_or_si128(f, _mm_or_si128(_mm_slli_si128(f, 1), _mm_slli_si128(f, 2))),
                        _mm_or_si128(_mm_srli_si128(before, 15), _mm_srli_si128(before, 14)));
  };
  mask[0] = spread(f0, none);
  mask[1] = spread(f1, f0);
  mask[2] = spread(f2, f1);
}

// Here n counts channels, not pixels: without a key each byte blends alone, so a block may split a
// pixel.
void blendChannels(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  const TLaneBlend blend(percent);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) store(d + i, blend(load(s + i), load(d + i)));
  for (; i < n; ++i) d[i] = blendChannel(percent, s[i], d[i]);
}

void keyedCopyBlocks(const uint8_t* s, uint8_t* d, size_t n) {
  size_t i = 0;
  // Sixteen pixels are the smallest group that fills whole registers, 48 being the least common
  // multiple of 3 and 16.
  for (; i + 16 <= n; i += 16, s += 48, d += 48) {
    const __m128i src[3] = {load(s), load(s + 16), load(s + 32)};
    __m128i white[3];
    whiteMask(src, white);
    for (int k = 0; k < 3; ++k) store(d + 16 * k, select(white[k], load(d + 16 * k), src[k]));
  }
  scalarKeyedCopy(s, d, n - i);
}

void keyedBlendBlocks(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  const TLaneBlend blend(percent);
  size_t i = 0;
  for (; i + 16 <= n; i += 16, s += 48, d += 48) {
    const __m128i src[3] = {load(s), load(s + 16), load(s + 32)};
    __m128i white[3];
    whiteMask(src, white);
    for (int k = 0; k < 3; ++k) {
      const __m128i old = load(d + 16 * k);
      // White pixels are blended too and then discarded by the mask, which avoids a branch per
      // pixel.
      store(d + 16 * k, select(white[k], old, blend(src[k], old)));
    }
  }
  scalarKeyedBlend(s, d, n - i, percent);
}
#endif

}  // namespace

namespace {

// Relies on availableBlendUnits listing the preferred unit last.
TBlendUnit fastestUnit() { return availableBlendUnits().back(); }

TBlendUnit& chosenUnit() {
  static TBlendUnit unit = fastestUnit();
  return unit;
}

}  // namespace

std::vector<TBlendUnit> availableBlendUnits() {
  std::vector<TBlendUnit> units{TBlendUnit::Scalar};
#if defined(__SSE2__)
  units.push_back(TBlendUnit::Sse2);
#endif
  if (avx2Usable()) units.push_back(TBlendUnit::Avx2);
  return units;
}

TBlendUnit blendUnit() { return chosenUnit(); }

void setBlendUnit(TBlendUnit unit) {
  // A unit missing from the list is ignored and the earlier choice stays, so the row functions
  // never dispatch to instructions this machine lacks.
  for (TBlendUnit u : availableBlendUnits())
    if (u == unit) chosenUnit() = unit;
}

const char* blendUnitName(TBlendUnit unit) {
  switch (unit) {
    case TBlendUnit::Scalar:
      return "scalar";
    case TBlendUnit::Sse2:
      return "sse2";
    case TBlendUnit::Avx2:
      return "avx2";
  }
  return "?";
}

// memcpy needs separate rows; bm_blendDraw ensures this by copying a source that is also the
// target.
void copyRow(const uint8_t* s, uint8_t* d, size_t n) { std::memcpy(d, s, n * 3); }

void keyedCopyRow(const uint8_t* s, uint8_t* d, size_t n) {
  switch (chosenUnit()) {
    case TBlendUnit::Avx2:
      avx2KeyedCopy(s, d, n);
      return;
    case TBlendUnit::Sse2:
#if defined(__SSE2__)
      keyedCopyBlocks(s, d, n);
      return;
#else
      [[fallthrough]];
#endif
    case TBlendUnit::Scalar:
      break;
  }
  scalarKeyedCopy(s, d, n);
}

void blendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  // The 16-bit lanes rely on weights that are both positive. At 150 percent, 200 over 0 comes to
  // 300 and must be clamped to 255, which blendChannel does.
  if (percent >= 1 && percent <= 99) {
    switch (chosenUnit()) {
      case TBlendUnit::Avx2:
        avx2BlendChannels(s, d, n * 3, percent);
        return;
      case TBlendUnit::Sse2:
#if defined(__SSE2__)
        blendChannels(s, d, n * 3, percent);
        return;
#else
        [[fallthrough]];
#endif
      case TBlendUnit::Scalar:
        break;
    }
  }
  for (size_t i = 0; i < n * 3; ++i) d[i] = blendChannel(percent, s[i], d[i]);
}

void keyedBlendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  // Same limits as in blendRow, but n stays in pixels, because the key is decided for a pixel as a
  // whole.
  if (percent >= 1 && percent <= 99) {
    switch (chosenUnit()) {
      case TBlendUnit::Avx2:
        avx2KeyedBlend(s, d, n, percent);
        return;
      case TBlendUnit::Sse2:
#if defined(__SSE2__)
        keyedBlendBlocks(s, d, n, percent);
        return;
#else
        [[fallthrough]];
#endif
      case TBlendUnit::Scalar:
        break;
    }
  }
  scalarKeyedBlend(s, d, n, percent);
}
