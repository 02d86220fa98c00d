#pragma once
// PNG files (as rsvg-convert writes them) read into straight-alpha RGBA, and the conversion of
// such an image into the 24-bit pixels of a pack picture.
#include <cstdint>
#include <string>
#include <vector>

struct TRgbaImage {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, R, G, B, A per pixel, alpha not premultiplied
};

struct TRgbImage {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, R, G, B per pixel
};

// A PNG source is read only up to this size, and decoded only up to this many pixels.
inline constexpr uint64_t kPngFileLimit = 64u << 20;
inline constexpr uint64_t kPngPixelLimit = 4096u * 4096u;

bool readPng(const std::string& path, TRgbaImage& out, std::string& error);
bool writePng(const std::string& path, const TRgbaImage& image, std::string& error);

// A background picture: transparent parts are laid over black.
// A sprite (white_key): pure white is the transparent colour, so coverage is cut at one half —
// a pixel is either its own colour or pure white, never a blend towards white — and a drawn
// pixel that happens to be pure white is nudged to (254, 254, 254) so it stays visible. An image
// without any transparency is taken as already keyed and kept as it is.
TRgbImage packPixels(const TRgbaImage& image, bool white_key);
