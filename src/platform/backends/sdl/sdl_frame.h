#pragma once
// The window's picture, drawn straight into SDL's window surface (shared memory on X11): a
// renderer's texture would cost one more full copy of the frame on every present. A frame
// equal to the last one is neither drawn nor shown again, so a wait that presents an
// unchanged picture every 10 ms costs one comparison; a changed frame converts and shows only
// the rows from its first to its last changed one. The picture is drawn at the largest whole
// multiple that fits the window, with sharp pixels, black around it. Private to the SDL backend.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/view_geometry.h"

class TSdlFrame {
 public:
  // w x h: the picture's size until the first frame says otherwise.
  TSdlFrame(SDL_Window* window, int32_t w, int32_t h) : window_(window), w_(w), h_(h) {}
  TSdlFrame(const TSdlFrame&) = delete;
  TSdlFrame& operator=(const TSdlFrame&) = delete;

  // Rows top to bottom, 3 bytes a pixel, no padding.
  void present(const uint8_t* rgb, int32_t w, int32_t h);
  // Shows the last frame again (the window was exposed, restored or resized).
  void repaint();

  // The bytes last shown, or nullptr before the first frame.
  const uint8_t* last(int32_t& w, int32_t& h) const {
    w = last_.empty() ? 0 : w_;
    h = last_.empty() ? 0 : h_;
    return last_.empty() ? nullptr : last_.data();
  }
  // Where the picture lies in the window now, in window pixels.
  TViewRect view() const;
  uint64_t uploads() const { return uploads_; }
  uint64_t shows() const { return shows_; }

 private:
  // Draws picture rows [first, end) and shows them; all of the window when `whole`. Rows of
  // `fresh`, when given, are first kept as the last frame's.
  bool draw(int32_t first, int32_t end, bool whole, const uint8_t* fresh);
  void drawRow(SDL_Surface* surface, const TViewRect& v, int32_t y);

  SDL_Window* window_;
  int32_t w_, h_;
  std::vector<uint8_t> last_;
  std::vector<uint8_t> scratch_;  // one converted row, for enlarging and odd surface formats
  std::vector<int32_t> columns_;  // picture column of each view column, when not 1:1
  TViewRect columns_view_;
  uint64_t uploads_ = 0;
  uint64_t shows_ = 0;
};
