#pragma once
// 24-bit RGB off-screen pictures: the one pixel container of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_watch.h"

struct TColor {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TColor&, const TColor&) = default;
  // Scene files and tables write colours as red + 256 x green + 65536 x blue.
  static constexpr TColor fromInt(int32_t v) {
    return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
            static_cast<uint8_t>((v >> 16) & 0xFF)};
  }
};

inline constexpr TColor kWhite{255, 255, 255};
inline constexpr TColor kBlack{0, 0, 0};

// Client or picture pixels; right and bottom are one past the last pixel for drawing,
// and inclusive for hit tests (see input/hit_rect.h).
struct TRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  constexpr int32_t width() const { return right - left; }
  constexpr int32_t height() const { return bottom - top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The font a picture's canvas carries. face is CP932 (the game's own names, such as
// "ＭＳ Ｐゴシック"); size is in points at 96 dpi.
struct TFont {
  std::string face;  // empty means the default face
  int32_t size = 9;
  TColor color = kBlack;
  bool bold = false;
};

class TPicture {
 public:
  TPicture() = default;
  TPicture(int32_t w, int32_t h) { setSize(w, h); }
  // Every way of overwriting or freeing the pixels first tells a frame watch (frame_watch.h),
  // which may still hold them as the window's frame.
  TPicture(const TPicture&) = default;
  TPicture(TPicture&& other) noexcept
      : font(std::move(other.font)),
        width_(other.width_),
        height_(other.height_),
        pixels_(std::move(other.pixels_)) {
    other.width_ = other.height_ = 0;
  }
  TPicture& operator=(const TPicture& other) {
    if (this != &other) {
      allRowsWillChange();
      width_ = other.width_;
      height_ = other.height_;
      pixels_ = other.pixels_;
      font = other.font;
    }
    return *this;
  }
  TPicture& operator=(TPicture&& other) noexcept {
    if (this != &other) {
      allRowsWillChange();
      width_ = other.width_;
      height_ = other.height_;
      pixels_ = std::move(other.pixels_);
      font = std::move(other.font);
      other.width_ = other.height_ = 0;
    }
    return *this;
  }
  ~TPicture() { allRowsWillChange(); }

  // Resizing keeps the pixels of the overlapping top-left part; new pixels are black.
  void setSize(int32_t w, int32_t h);
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  bool contains(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  // Out-of-range reads give black and writes do nothing, so no caller can touch
  // memory outside the picture.
  TColor pixel(int32_t x, int32_t y) const;
  void setPixel(int32_t x, int32_t y, TColor c);

  // Unchecked access for inner loops that have clipped their own ranges.
  uint8_t* row(int32_t y) {
    frameRowsWillChange(pixels_.data(), y, y + 1);
    return pixels_.data() + static_cast<size_t>(y) * stride();
  }
  // The row for writing pixels x0..x1-1 only: a frame watch then keeps no more than those.
  uint8_t* rowSpan(int32_t y, int32_t x0, int32_t x1) {
    frameSpanWillChange(pixels_.data(), y, static_cast<size_t>(x0) * 3,
                        static_cast<size_t>(x1) * 3);
    return pixels_.data() + static_cast<size_t>(y) * stride();
  }
  const uint8_t* row(int32_t y) const {
    return pixels_.data() + static_cast<size_t>(y) * stride();
  }
  size_t stride() const { return static_cast<size_t>(width_) * 3; }
  const std::vector<uint8_t>& bytes() const { return pixels_; }

  // Rectangle operations clip to the picture; right and bottom are exclusive.
  void fill(TRect r, TColor c);
  void invert(TRect r);
  // Copy src's rectangle from into this picture's rectangle to, nearest-pixel scaled when
  // the sizes differ (a plain copy when they match).
  void copyRect(TRect to, const TPicture& src, TRect from);
  // Copy the whole of src with its top-left corner at (x, y).
  void draw(int32_t x, int32_t y, const TPicture& src);

  TFont font;

 private:
  void allRowsWillChange() { frameRowsWillChange(pixels_.data(), 0, height_); }
  // Before a write that covers every pixel: a watcher may take the pixels instead of a copy.
  void allPixelsWillBeReplaced() { frameWillBeReplaced(pixels_); }

  int32_t width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;  // rows top to bottom, each R, G, B per pixel
};
