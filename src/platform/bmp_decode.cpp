#include "platform/bmp_decode.h"

#include <SDL.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/le_bytes.h"

namespace {

// The reader sizes its picture from the header before it reads a row, so a lying header
// could ask for gigabytes. No game picture comes near these sizes.
constexpr int64_t kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

// False when the header is cut short or promises more picture than the bytes can hold.
bool plausibleHeader(const uint8_t* b, size_t size) {
  if (size < 18 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t data_offset = readU32LE(b + 10);
  const uint32_t header_size = readU32LE(b + 14);
  int64_t w = 0, h = 0;
  uint32_t bits = 0, compression = 0;
  if (header_size == 12 && size >= 26) {
    w = readU16LE(b + 18);
    h = readU16LE(b + 20);
    bits = readU16LE(b + 24);
  } else if (header_size >= 40 && size >= 54) {
    w = readI32LE(b + 18);
    h = readI32LE(b + 22);
    bits = readU16LE(b + 28);
    compression = readU32LE(b + 30);
  } else {
    return false;
  }
  w = std::llabs(w);
  h = std::llabs(h);
  if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) return false;
  const bool run_length = compression == 1 || compression == 2;
  if (run_length || w == 0 || h == 0 || bits == 0) return true;
  // Uncompressed rows are padded to four bytes; the last row may lack its padding.
  const int64_t row = (w * bits + 31) / 32 * 4;
  const int64_t needed = (h - 1) * row + (w * bits + 7) / 8;
  return data_offset <= size && needed <= static_cast<int64_t>(size - data_offset);
}

}  // namespace

bool decodeBmp(const uint8_t* bytes, size_t size, TDecodedImage& out, std::string* error) {
  out = TDecodedImage{};
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (bytes == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    SDL_SetError(size == 0 ? "no data" : "too large");
    return fail("not a BMP file");
  }
  if (!plausibleHeader(bytes, size)) {
    SDL_SetError("cut short, or sized beyond its data");
    return fail("not a BMP file");
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return fail("cannot open the BMP bytes");
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return fail("not a BMP file");
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return fail("cannot convert the BMP to RGB");
  out.width = rgb->w;
  out.height = rgb->h;
  const size_t row_bytes = static_cast<size_t>(rgb->w) * 3;
  out.rgb.resize(row_bytes * static_cast<size_t>(rgb->h));
  if (SDL_MUSTLOCK(rgb)) SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y)
    std::memcpy(out.rgb.data() + row_bytes * static_cast<size_t>(y),
                static_cast<const uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch,
                row_bytes);
  if (SDL_MUSTLOCK(rgb)) SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return true;
}
