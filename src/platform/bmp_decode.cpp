#include "platform/bmp_decode.h"

#include <SDL.h>

#include <climits>
#include <cstring>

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
