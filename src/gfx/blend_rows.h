#pragma once
// Row kernels of the overlay primitive. Each lays n source pixels onto n target pixels;
// bytes are R, G, B per pixel.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// One channel at percent p: p x s / 100 + (100 - p) x t / 100 in floating point, clamped to
// 0..255 and rounded to the nearest integer, halves to even. For p in 0..100 the integer form
// gives the same result for every s and t; over-driven percents keep the floating-point sum,
// whose rounding at exact halves is not the exact value's.
inline uint8_t blendChannel(int32_t p, int32_t s, int32_t t) {
  if (p < 0 || p > 100) {
    const double v = std::clamp(p * s / 100.0 + (100 - p) * t / 100.0, 0.0, 255.0);
    return static_cast<uint8_t>(std::nearbyint(v));
  }
  const int32_t n = p * s + (100 - p) * t;  // a hundred times the exact value, 0..25500
  const int32_t q = (n + 50) / 100;         // rounds halves up
  const bool tie = (n + 50) == q * 100;
  return static_cast<uint8_t>(q - (tie && (q & 1) ? 1 : 0));
}

void copyRow(const uint8_t* s, uint8_t* d, size_t n);
void keyedCopyRow(const uint8_t* s, uint8_t* d, size_t n);
void blendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent);
void keyedBlendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent);
