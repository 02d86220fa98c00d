#include "gfx/blend_rows_avx2.h"

#include <cstring>

#include "gfx/blend_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

// Every routine here carries the AVX2 target itself instead of the file being compiled with
// -mavx2: inline helpers shared with other files must keep their plain x86-64 code.
#define VELMOR_AVX2 __attribute__((target("avx2")))
// A block's body must sit inside its loop: a call per block costs as much as the block.
#define VELMOR_AVX2_BODY __attribute__((target("avx2"), always_inline)) inline

namespace {

VELMOR_AVX2 __m256i load(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
VELMOR_AVX2 void store(uint8_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The integer form of blendChannel for percents 1..99 on 32 channels. The unsigned byte pairs
// (s, d) times the signed pairs (p, 100 - p) give a hundred times the exact value in one
// instruction; up / 100 is a multiply-high by 41944 and a shift by 6, exact below 43690.
struct TAvx2Blend {
  VELMOR_AVX2 explicit TAvx2Blend(int32_t percent)
      : weights(_mm256_set1_epi16(static_cast<int16_t>(
            static_cast<uint16_t>(percent) |
            static_cast<uint16_t>(static_cast<uint16_t>(100 - percent) << 8)))),
        half(_mm256_set1_epi16(50)),
        magic(_mm256_set1_epi16(static_cast<int16_t>(41944))),
        one(_mm256_set1_epi16(1)) {}

  VELMOR_AVX2 __m256i lanes(__m256i pairs) const {
    const __m256i up = _mm256_add_epi16(_mm256_maddubs_epi16(pairs, weights), half);
    const __m256i q = quotient(up);
    // Rounding down instead differs only at an exact half; there keep the even neighbour.
    const __m256i tie = _mm256_sub_epi16(q, quotient(_mm256_sub_epi16(up, one)));
    return _mm256_sub_epi16(q, _mm256_and_si256(tie, q));
  }
  VELMOR_AVX2 __m256i quotient(__m256i v) const {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(v, magic), 6);
  }
  // Unpacking and packing both work within 128-bit halves, so the bytes come back in order.
  VELMOR_AVX2 __m256i operator()(__m256i s, __m256i d) const {
    return _mm256_packus_epi16(lanes(_mm256_unpacklo_epi8(s, d)),
                               lanes(_mm256_unpackhi_epi8(s, d)));
  }
  __m256i weights, half, magic, one;
};

// Half and half, the game's most common overlay: the rounded-up average, less one where the
// sum was odd and the average came out odd, which is rounding halves to even.
VELMOR_AVX2 __m256i halfBlend(__m256i s, __m256i d) {
  const __m256i avg = _mm256_avg_epu8(s, d);
  const __m256i odd =
      _mm256_and_si256(_mm256_and_si256(_mm256_xor_si256(s, d), avg), _mm256_set1_epi8(1));
  return _mm256_sub_epi8(avg, odd);
}

template <bool kHalf>
VELMOR_AVX2_BODY void blendBlock(const uint8_t* s, uint8_t* d, const TAvx2Blend& blend) {
  store(d, kHalf ? halfBlend(load(s), load(d)) : blend(load(s), load(d)));
}

template <bool kHalf>
VELMOR_AVX2 void blendBlocks(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  const TAvx2Blend blend(percent);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) blendBlock<kHalf>(s + i, d + i, blend);
  if (i == n) return;
  // The last channels go through a padded block rather than a slow scalar tail.
  alignas(32) uint8_t ts[32] = {}, td[32] = {};
  std::memcpy(ts, s + i, n - i);
  std::memcpy(td, d + i, n - i);
  blendBlock<kHalf>(ts, td, blend);
  std::memcpy(d + i, td, n - i);
}

// 32 pixels are 96 bytes, three registers. Bit k of a keep mask is set where byte k belongs
// to a pure white pixel: a byte equal to 0xFF is one bit, a pixel is white where its three
// bits are, and the pixel's bit is then spread over its three bytes. Bytes 0..63 are one
// 64-bit word, bytes 64..95 another; the pixel at bytes 63..65 straddles them.
struct TKeepBits {
  uint32_t k[3];
};

constexpr uint64_t starts(int first) {
  uint64_t bits = 0;
  for (int i = first; i < 64; i += 3) bits |= uint64_t{1} << i;
  return bits;
}

VELMOR_AVX2 uint64_t fullBytes(__m256i v) {
  const __m256i ff = _mm256_set1_epi8(static_cast<char>(0xFF));
  return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, ff)));
}

VELMOR_AVX2_BODY TKeepBits keepBits(__m256i s0, __m256i s1, __m256i s2) {
  const uint64_t lo = fullBytes(s0) | fullBytes(s1) << 32, hi = fullBytes(s2);
  const uint64_t w_lo = lo & (lo >> 1 | hi << 63) & (lo >> 2 | hi << 62) & starts(0);
  const uint64_t w_hi = hi & (hi >> 1) & (hi >> 2) & starts(2) & 0xFFFFFFFFu;
  const uint64_t m_lo = w_lo | w_lo << 1 | w_lo << 2;
  const uint64_t m_hi = w_hi | w_hi << 1 | w_hi << 2 | w_lo >> 63 | w_lo >> 62;
  return {{static_cast<uint32_t>(m_lo), static_cast<uint32_t>(m_lo >> 32),
           static_cast<uint32_t>(m_hi)}};
}

// 32 mask bits to 32 bytes, 0xFF where the bit is set.
VELMOR_AVX2_BODY __m256i byteMask(uint32_t bits) {
  const __m256i spread =
      _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int32_t>(bits)),
                          _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                           2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
  const __m256i select = _mm256_set1_epi64x(static_cast<int64_t>(0x8040201008040201ULL));
  return _mm256_cmpeq_epi8(_mm256_and_si256(spread, select), select);
}

template <bool kCopy, bool kHalf>
VELMOR_AVX2_BODY void keyedRegister(__m256i src, uint8_t* d, uint32_t keep,
                                    const TAvx2Blend& blend) {
  const __m256i old = load(d);
  const __m256i laid = kCopy ? src : kHalf ? halfBlend(src, old) : blend(src, old);
  // Without a branch: in photographs and noise 0xFF bytes come at random.
  store(d, _mm256_blendv_epi8(laid, old, byteMask(keep)));
}

// Lays 32 pixels; white source pixels keep the target's bytes.
template <bool kCopy, bool kHalf>
VELMOR_AVX2_BODY void keyedBlock(const uint8_t* s, uint8_t* d, const TAvx2Blend& blend) {
  const __m256i s0 = load(s), s1 = load(s + 32), s2 = load(s + 64);
  const TKeepBits keep = keepBits(s0, s1, s2);
  if ((keep.k[0] & keep.k[1] & keep.k[2]) == 0xFFFFFFFFu) return;  // all key
  keyedRegister<kCopy, kHalf>(s0, d, keep.k[0], blend);
  keyedRegister<kCopy, kHalf>(s1, d + 32, keep.k[1], blend);
  keyedRegister<kCopy, kHalf>(s2, d + 64, keep.k[2], blend);
}

template <bool kCopy, bool kHalf>
VELMOR_AVX2 void keyedBlocks(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  const TAvx2Blend blend(kCopy ? 50 : percent);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) keyedBlock<kCopy, kHalf>(s + i * 3, d + i * 3, blend);
  if (i == n) return;
  // Padding pixels are white, so they leave the padded target alone.
  alignas(32) uint8_t ts[96], td[96] = {};
  std::memset(ts, 0xFF, sizeof ts);
  const size_t bytes = (n - i) * 3;
  std::memcpy(ts, s + i * 3, bytes);
  std::memcpy(td, d + i * 3, bytes);
  keyedBlock<kCopy, kHalf>(ts, td, blend);
  std::memcpy(d + i * 3, td, bytes);
}

}  // namespace

bool avx2Usable() {
  static const bool usable = __builtin_cpu_supports("avx2");
  return usable;
}

void avx2BlendChannels(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  percent == 50 ? blendBlocks<true>(s, d, n, percent) : blendBlocks<false>(s, d, n, percent);
}

void avx2KeyedCopy(const uint8_t* s, uint8_t* d, size_t n) {
  keyedBlocks<true, false>(s, d, n, 100);
}

void avx2KeyedBlend(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  percent == 50 ? keyedBlocks<false, true>(s, d, n, percent)
                : keyedBlocks<false, false>(s, d, n, percent);
}

#else

bool avx2Usable() { return false; }
void avx2BlendChannels(const uint8_t*, uint8_t*, size_t, int32_t) {}
void avx2KeyedCopy(const uint8_t*, uint8_t*, size_t) {}
void avx2KeyedBlend(const uint8_t*, uint8_t*, size_t, int32_t) {}

#endif
