#include "platform/backends/sdl/sdl_frame.h"

#include <cstdio>
#include <cstring>

TSdlFrame::~TSdlFrame() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool TSdlFrame::ensureTexture(int32_t w, int32_t h) {
  if (texture_ != nullptr && w == w_ && h == h_) return true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  last_.clear();
  w_ = h_ = 0;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture_ == nullptr) {
    std::fprintf(stderr, "velmor: cannot create the window texture: %s\n", SDL_GetError());
    return false;
  }
  w_ = w;
  h_ = h;
  return true;
}

void TSdlFrame::present(const uint8_t* rgb, int32_t w, int32_t h) {
  if (rgb == nullptr || w <= 0 || h <= 0) return;
  const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
  if (texture_ != nullptr && w == w_ && h == h_ && last_.size() == size &&
      std::memcmp(last_.data(), rgb, size) == 0) {
    return;
  }
  if (!ensureTexture(w, h)) return;
  if (SDL_UpdateTexture(texture_, nullptr, rgb, w * 3) != 0) {
    std::fprintf(stderr, "velmor: cannot upload the window picture: %s\n", SDL_GetError());
    last_.clear();
    return;
  }
  last_.assign(rgb, rgb + size);
  ++uploads_;
  show();
}

void TSdlFrame::repaint() {
  if (texture_ != nullptr && !last_.empty()) show();
}

void TSdlFrame::show() {
  // The whole back buffer is drawn each time: its contents after a present are undefined.
  const SDL_Rect dst{0, 0, w_, h_};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  ++shows_;
}
