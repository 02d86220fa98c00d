#pragma once
// The game's RGB24 rows to the window's 32-bit pixels (0x00RRGGBB, little-endian: B, G, R, 0),
// which every renderer and the X server take without converting again.
#include <cstddef>
#include <cstdint>

void rgb24ToXrgb32(const uint8_t* rgb, uint8_t* xrgb, size_t pixels);
