#pragma once
// The window's picture: one streaming RGB24 texture and a copy of the bytes last shown.
// A frame equal to the last one is neither uploaded nor shown again, so a wait that presents
// an unchanged picture every 10 ms costs one comparison. Private to the SDL backend.
#include <SDL.h>

#include <cstdint>
#include <vector>

class TSdlFrame {
 public:
  explicit TSdlFrame(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TSdlFrame();
  TSdlFrame(const TSdlFrame&) = delete;
  TSdlFrame& operator=(const TSdlFrame&) = delete;

  // Rows top to bottom, 3 bytes a pixel, no padding.
  void present(const uint8_t* rgb, int32_t w, int32_t h);
  // Shows the last frame again without uploading (the window was exposed or restored).
  void repaint();

  // The bytes last shown, or nullptr before the first frame.
  const uint8_t* last(int32_t& w, int32_t& h) const {
    w = last_.empty() ? 0 : w_;
    h = last_.empty() ? 0 : h_;
    return last_.empty() ? nullptr : last_.data();
  }
  uint64_t uploads() const { return uploads_; }
  uint64_t shows() const { return shows_; }

 private:
  bool ensureTexture(int32_t w, int32_t h);
  void show();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int32_t w_ = 0, h_ = 0;
  std::vector<uint8_t> last_;
  uint64_t uploads_ = 0;
  uint64_t shows_ = 0;
};
