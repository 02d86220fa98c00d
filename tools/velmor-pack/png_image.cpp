/*
 * Moves RGBA images between PNG files and memory through libpng's simplified API, and flattens
 * them to RGB for a pack. Reading and writing both pass whole files through a memory buffer, so
 * libpng itself never opens one. The flattening touches no file and expects the layout the reader
 * produces: four bytes per pixel and no padding between rows.
 */
#include "velmor-pack/png_image.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/files.h"

bool readPng(const std::string& path, TRgbaImage& out, std::string& error) {
  png_image img;
  // The simplified API requires a zeroed struct with its version set before the first call.
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> bytes;
  if (!readInputFile(path, kPngFileLimit, bytes, error)) return false;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    error = path + ": not a readable PNG (" + img.message + ")";
    return false;
  }
  // The header decides the allocation below: a picture of the game is at most the screen.
  if (uint64_t{img.width} * img.height > kPngPixelLimit) {
    error = path + ": " + std::to_string(img.width) + " x " + std::to_string(img.height) +
            " pixels is larger than any picture of the game";
    png_image_free(&img);
    return false;
  }
  // Set after the header is read and before PNG_IMAGE_SIZE, which depends on it. Grey, palette and
  // RGB files then all arrive as four bytes per pixel.
  img.format = PNG_FORMAT_RGBA;
  TRgbaImage result;
  result.width = static_cast<int32_t>(img.width);
  result.height = static_cast<int32_t>(img.height);
  result.rgba.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, result.rgba.data(), 0, nullptr)) {
    error = path + ": broken PNG (" + img.message + ")";
    png_image_free(&img);
    return false;
  }
  // The caller's image is replaced only here, so a failed read leaves it as it was.
  out = std::move(result);
  return true;
}

bool writePng(const std::string& path, const TRgbaImage& image, std::string& error) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(image.width);
  img.height = static_cast<png_uint_32>(image.height);
  img.format = PNG_FORMAT_RGBA;
  // Into memory first, so the file goes through the one writer that checks its target.
  png_alloc_size_t size = 0;
  // The first pass only finds the size for the buffer. This macro takes the struct itself, not its
  // address.
  if (!png_image_write_get_memory_size(img, size, 0, image.rgba.data(), 0, nullptr)) {
    error = path + ": cannot write the PNG (" + img.message + ")";
    return false;
  }
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&img, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    error = path + ": cannot write the PNG (" + img.message + ")";
    return false;
  }
  bytes.resize(size);
  return writeFileAtomic(path, bytes, &error);
}

TRgbImage packPixels(const TRgbaImage& image, bool white_key) {
  TRgbImage out;
  out.width = image.width;
  out.height = image.height;
  const size_t n = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  out.rgb.resize(n * 3);
  bool has_alpha = false;
  // The whole picture is scanned first because the treatment of a white pixel depends on the
  // others: one alpha of 254 anywhere turns on the nudge below.
  for (size_t i = 0; i < n; ++i) has_alpha |= image.rgba[i * 4 + 3] != 255;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &image.rgba[i * 4];
    uint8_t* q = &out.rgb[i * 3];
    if (!white_key) {
      // Adding 127 rounds to the nearest value: colour 150 at alpha 129 is 19350, which plain
      // division by 255 makes 75 and this makes 76.
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
    } else if (p[3] < 128) {
      // Alpha 127 becomes pure white here, while alpha 128 keeps its full colour below.
      q[0] = q[1] = q[2] = 255;
    } else {
      std::memcpy(q, p, 3);
      if (has_alpha && q[0] == 255 && q[1] == 255 && q[2] == 255) q[0] = q[1] = q[2] = 254;
    }
  }
  return out;
}
