#pragma once
// Screenshots: 24-bit RGB rows (top to bottom, no padding) as a PNG file.
#include <cstdint>
#include <vector>

std::vector<uint8_t> encodePng(const uint8_t* rgb, int32_t width, int32_t height);
