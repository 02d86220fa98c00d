#pragma once
// Row kernels of the overlay primitive. Each lays n source pixels onto n target pixels;
// bytes are R, G, B per pixel.
#include <cstddef>
#include <cstdint>

// One channel at percent p: p x s / 100 + (100 - p) x t / 100, clamped to 0..255 and rounded
// to the nearest integer, halves to even. Exact for every p, s and t.
constexpr uint8_t blendChannel(int32_t p, int32_t s, int32_t t) {
  const int32_t n = p * s + (100 - p) * t;  // a hundred times the exact value
  if (n <= 0) return 0;
  if (n >= 25500) return 255;
  const int32_t q = (n + 50) / 100;  // rounds halves up
  const bool tie = (n + 50) == q * 100;
  return static_cast<uint8_t>(q - (tie && (q & 1) ? 1 : 0));
}

void copyRow(const uint8_t* s, uint8_t* d, size_t n);
void keyedCopyRow(const uint8_t* s, uint8_t* d, size_t n);
void blendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent);
void keyedBlendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent);
