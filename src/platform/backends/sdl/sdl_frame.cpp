/*
 * Draws an RGB picture into the window surface, scaled to the view from fitView, and redraws only
 * the band of rows that changed. present compares the new picture with the kept copy in last_ to
 * find the band; draw copies the band into last_, converts it row by row through drawRow and shows
 * it. repaint draws the kept picture again in full. An empty last_ means nothing valid is kept, so
 * the next present draws everything.
 */
#include "platform/backends/sdl/sdl_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/pixel_rows.h"

namespace {

// 32-bit pixels whose bytes are B, G, R and one unused: what rgb24ToXrgb32 writes.
bool xrgbSurface(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_RGB888 ||
         s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

TViewRect TSdlFrame::view() const {
  int out_w = 0, out_h = 0;
  SDL_GetWindowSize(window_, &out_w, &out_h);
  return fitView(out_w, out_h, w_, h_);
}

void TSdlFrame::present(const uint8_t* rgb, int32_t w, int32_t h) {
  if (rgb == nullptr || w <= 0 || h <= 0) return;
  const size_t row_bytes = static_cast<size_t>(w) * 3;
  const size_t size = row_bytes * static_cast<size_t>(h);
  int32_t first = 0, end = h;
  const bool same_size = w == w_ && h == h_ && last_.size() == size;
  if (same_size) {
    // Equal rows are trimmed from both ends only: if rows 3 and 7 of 10 differ, first becomes 3
    // and end 8, and the rows between are drawn too.
    auto same = [&](int32_t y) {
      return std::memcmp(last_.data() + y * row_bytes, rgb + y * row_bytes, row_bytes) == 0;
    };
    while (first < h && same(first)) ++first;
    if (first == h) return;
    while (end > first + 1 && same(end - 1)) --end;
  }
  w_ = w;
  h_ = h;
  last_.resize(size);
  if (!draw(first, end, !same_size, rgb)) {
    // last_ may already hold new rows that were never shown; emptying it forces a full draw next
    // time.
    last_.clear();
    return;
  }
  ++uploads_;
}

void TSdlFrame::repaint() {
  if (!last_.empty()) {
    draw(0, h_, true, nullptr);
    return;
  }
  // Black until the first frame.
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
  }
}

bool TSdlFrame::draw(int32_t first, int32_t end, bool whole, const uint8_t* fresh) {
  // Asked again each time: SDL makes a new surface after the window changed size.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    std::fprintf(stderr, "velmor: cannot draw into the window: %s\n", SDL_GetError());
    return false;
  }
  const TViewRect v = fitView(surface->w, surface->h, w_, h_);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (v.w != w_ && !(columns_view_ == v && columns_.size() == static_cast<size_t>(v.w))) {
    // Each view column gets the picture column it shows: with w_ 320 and v.w 640, column 5 shows 5
    // * 320 / 640 = 2.
    columns_.resize(static_cast<size_t>(v.w));
    for (int32_t x = 0; x < v.w; ++x)
      columns_[x] = static_cast<int32_t>(static_cast<int64_t>(x) * w_ / v.w);
    columns_view_ = v;
  }
  // The view rows that show picture rows [first, end).
  auto viewRow = [&](int32_t y) {
    // Rounds up to match the rounding down in drawRow. With h_ 200 and v.h 300, picture rows [1,
    // 2) give view rows [2, 3), and row 2 shows 2 * 200 / 300 = 1.
    return static_cast<int32_t>((static_cast<int64_t>(y) * v.h + h_ - 1) / h_);
  };
  const int32_t row0 = viewRow(first), row1 = viewRow(end);
  const size_t row_bytes = static_cast<size_t>(w_) * 3;
  auto keep = [&](int32_t y0, int32_t y1) {
    // A repaint passes no fresh picture, as last_ already holds it.
    if (fresh != nullptr)
      std::memcpy(last_.data() + y0 * row_bytes, fresh + y0 * row_bytes,
                  static_cast<size_t>(y1 - y0) * row_bytes);
  };
  if (v.h == h_) {
    // Each row is kept and converted while it is still in the cache.
    for (int32_t r = row0; r < row1; ++r) {
      keep(r, r + 1);
      drawRow(surface, v, r);
    }
  } else {
    keep(first, end);
    for (int32_t r = row0; r < row1; ++r) drawRow(surface, v, r);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  const SDL_Rect rows{v.x, v.y + row0, v.w, row1 - row0};
  // A whole draw also cleared the borders, so the entire surface must be shown, not just the band.
  const int shown =
      whole ? SDL_UpdateWindowSurface(window_) : SDL_UpdateWindowSurfaceRects(window_, &rows, 1);
  if (shown != 0) {
    std::fprintf(stderr, "velmor: cannot show the window picture: %s\n", SDL_GetError());
    return false;
  }
  ++shows_;
  return true;
}

void TSdlFrame::drawRow(SDL_Surface* surface, const TViewRect& v, int32_t r) {
  const int32_t y = static_cast<int32_t>(static_cast<int64_t>(r) * h_ / v.h);
  const uint8_t* src = last_.data() + static_cast<size_t>(y) * w_ * 3;
  uint8_t* dst = static_cast<uint8_t*>(surface->pixels) +
                 static_cast<size_t>(v.y + r) * surface->pitch +
                 static_cast<size_t>(v.x) * surface->format->BytesPerPixel;
  const bool direct = xrgbSurface(surface);
  if (v.w == w_ && direct) {
    rgb24ToXrgb32(src, dst, static_cast<size_t>(w_));
    return;
  }
  // The row above in the view shows the same picture row: copy it.
  if (r > 0 && direct && static_cast<int64_t>(r - 1) * h_ / v.h == y) {
    // The row above is already current: row0 is the first view row of its picture row, so a repeat
    // always follows a row drawn in this pass.
    std::memcpy(dst, dst - surface->pitch, static_cast<size_t>(v.w) * 4);
    return;
  }
  // Room for the view-wide row, then the unscaled picture row behind it, so that widening never
  // overwrites its source.
  scratch_.resize(static_cast<size_t>(std::max(v.w, w_)) * 4 + static_cast<size_t>(w_) * 4);
  uint32_t* wide = reinterpret_cast<uint32_t*>(scratch_.data());
  uint32_t* narrow = wide + std::max(v.w, w_);
  rgb24ToXrgb32(src, reinterpret_cast<uint8_t*>(v.w == w_ ? wide : narrow),
                static_cast<size_t>(w_));
  if (v.w != w_)
    for (int32_t x = 0; x < v.w; ++x) wide[x] = narrow[columns_[x]];
  if (direct) {
    std::memcpy(dst, wide, static_cast<size_t>(v.w) * 4);
  } else {
    SDL_ConvertPixels(v.w, 1, SDL_PIXELFORMAT_RGB888, wide, v.w * 4, surface->format->format, dst,
                      surface->pitch);
  }
}
