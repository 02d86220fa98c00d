#pragma once
// Windows BMP files decoded from memory (any depth SDL's reader accepts) into plain 24-bit RGB.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TDecodedImage {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, R, G, B per pixel, no padding
};

// False (with `error` set when given) for anything that is not a readable BMP; out is then
// left empty.
bool decodeBmp(const uint8_t* bytes, size_t size, TDecodedImage& out, std::string* error = nullptr);
