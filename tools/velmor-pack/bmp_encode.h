#pragma once
// Pack pictures are stored as uncompressed 24-bit Windows BMP files.
#include <cstdint>
#include <vector>

#include "velmor-pack/png_image.h"

inline constexpr size_t kBmpFileHeaderSize = 14;
inline constexpr size_t kBmpInfoHeaderSize = 40;

// File header, info header (BI_RGB, 24 bits), then rows bottom to top in B, G, R order, each
// padded to a multiple of four bytes.
std::vector<uint8_t> encodeBmp24(const TRgbImage& image);
