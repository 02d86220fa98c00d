#include "gfx/blend_rows.h"

#include <cstring>

namespace {

bool isWhite(const uint8_t* p) { return (p[0] & p[1] & p[2]) == 0xFF; }

}  // namespace

void copyRow(const uint8_t* s, uint8_t* d, size_t n) { std::memcpy(d, s, n * 3); }

void keyedCopyRow(const uint8_t* s, uint8_t* d, size_t n) {
  for (size_t i = 0; i < n; ++i, s += 3, d += 3) {
    if (!isWhite(s)) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
  }
}

void blendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  for (size_t i = 0; i < n * 3; ++i) d[i] = blendChannel(percent, s[i], d[i]);
}

void keyedBlendRow(const uint8_t* s, uint8_t* d, size_t n, int32_t percent) {
  for (size_t i = 0; i < n; ++i, s += 3, d += 3) {
    if (isWhite(s)) continue;
    d[0] = blendChannel(percent, s[0], d[0]);
    d[1] = blendChannel(percent, s[1], d[1]);
    d[2] = blendChannel(percent, s[2], d[2]);
  }
}
