#pragma once
// Windows BMP files written from plain 24-bit RGB: the form every pack picture is stored in, and
// the one writer the tools and the tests share, so what they write is what the game reads.
#include <cstdint>
#include <span>
#include <vector>

// `rgb` holds width * height pixels, rows top to bottom, R, G, B per pixel, no padding (the
// layout decodeBmp gives back). The file is a file header and a 40-byte info header (BI_RGB, 24
// bits, 72 dpi), then rows bottom to top in B, G, R order, each padded to four bytes.
std::vector<uint8_t> encodeBmp24(int32_t width, int32_t height, std::span<const uint8_t> rgb);
