#pragma once
// Pack pictures are stored as uncompressed 24-bit Windows BMP files.
#include <cstdint>
#include <string>
#include <vector>

#include "velmor-pack/png_image.h"

inline constexpr size_t kBmpFileHeaderSize = 14;
inline constexpr size_t kBmpInfoHeaderSize = 40;

// File header, info header (BI_RGB, 24 bits), then rows bottom to top in B, G, R order, each
// padded to a multiple of four bytes.
std::vector<uint8_t> encodeBmp24(const TRgbImage& image);

// The width and height a BMP file declares (top-down files have a negative stored height; the
// size given is positive). False for bytes that are not a BMP file whose header lies within them.
bool readBmpSize(const std::vector<uint8_t>& bytes, int32_t& width, int32_t& height,
                 std::string& error);
