/*
 * Resizes, fills, inverts and copies pictures stored as gapless rows of R, G, B bytes. The
 * rectangle operations clip first, because row and rowSpan do not check their ranges, and then
 * fetch each target row through rowSpan, which tells the frame watch before the bytes change. draw
 * is copyRect at the source's own size.
 */
#include "gfx/picture.h"

#include <algorithm>
#include <cstring>

namespace {

// A rectangle wholly outside comes back with a negative width or height: columns 900..950 in a
// picture 800 wide become 900..800. Callers must cope with that before using the size as a byte
// count.
TRect clipTo(TRect r, int32_t w, int32_t h) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, w);
  r.bottom = std::min(r.bottom, h);
  return r;
}

}  // namespace

void TPicture::setSize(int32_t w, int32_t h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == width_ && h == height_) return;
  // Must come before pixels_ is replaced below, which gives up the buffer a watch may still hold.
  allRowsWillChange();
  std::vector<uint8_t> next(static_cast<size_t>(w) * h * 3, 0);
  const int32_t cw = std::min(w, width_), ch = std::min(h, height_);
  // The const reference selects the row() that does not notify; the rows were all announced above.
  const TPicture& self = *this;
  for (int32_t y = 0; y < ch; ++y)
    std::copy_n(self.row(y), static_cast<size_t>(cw) * 3, next.data() + static_cast<size_t>(y) * w * 3);
  pixels_ = std::move(next);
  width_ = w;
  height_ = h;
}

TColor TPicture::pixel(int32_t x, int32_t y) const {
  if (!contains(x, y)) return kBlack;
  const uint8_t* p = row(y) + x * 3;
  return {p[0], p[1], p[2]};
}

void TPicture::setPixel(int32_t x, int32_t y, TColor c) {
  if (!contains(x, y)) return;
  uint8_t* p = row(y) + x * 3;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

void TPicture::fill(TRect r, TColor c) {
  r = clipTo(r, width_, height_);
  if (r.width() <= 0 || r.height() <= 0) return;
  // Only a fill of the whole picture may say this, as the old pixels may be taken away. Row
  // pointers are therefore fetched after it.
  if (r == TRect{0, 0, width_, height_}) allPixelsWillBeReplaced();
  const size_t bytes = static_cast<size_t>(r.width()) * 3;
  // The first row pixel by pixel, the others copied from it: fills run on every frame.
  uint8_t* first = rowSpan(r.top, r.left, r.right) + r.left * 3;
  // Greys have three equal bytes, so one memset does the row.
  if (c.r == c.g && c.g == c.b) {
    std::memset(first, c.r, bytes);
  } else {
    for (size_t i = 0; i < bytes; i += 3) {
      first[i] = c.r;
      first[i + 1] = c.g;
      first[i + 2] = c.b;
    }
  }
  for (int32_t y = r.top + 1; y < r.bottom; ++y)
    std::memcpy(rowSpan(y, r.left, r.right) + r.left * 3, first, bytes);
}

void TPicture::invert(TRect r) {
  r = clipTo(r, width_, height_);
  for (int32_t y = r.top; y < r.bottom; ++y) {
    uint8_t* p = rowSpan(y, r.left, r.right) + r.left * 3;
    for (int32_t i = 0; i < r.width() * 3; ++i) p[i] = static_cast<uint8_t>(~p[i]);
  }
}

void TPicture::copyRect(TRect to, const TPicture& src, TRect from) {
  const int32_t tw = to.width(), th = to.height();
  const int32_t fw = from.width(), fh = from.height();
  // Also keeps th and tw, the divisors of the scaled copy, above zero.
  if (tw <= 0 || th <= 0 || fw <= 0 || fh <= 0) return;
  const TRect clip = clipTo(to, width_, height_);
  // A copy within one picture goes pixel by pixel below, since memcpy must not be given
  // overlapping ranges.
  if (tw == fw && th == fh && &src != this) {
    // One to one, the common case of every frame: whole rows at once, within both pictures.
    const int32_t dx = from.left - to.left, dy = from.top - to.top;
    // dx added to a target column gives the source column. With to.left 10, from.left 0 and a
    // source 50 wide, dx is -10 and the copy is held to target columns 10..59.
    const int32_t left = std::max(clip.left, -dx), right = std::min(clip.right, src.width() - dx);
    const int32_t top = std::max(clip.top, -dy), bottom = std::min(clip.bottom, src.height() - dy);
    // A negative span would turn into a huge size_t in memcpy; an empty row range simply skips the
    // loop.
    if (left >= right) return;
    if (left == 0 && top == 0 && right == width_ && bottom == height_) allPixelsWillBeReplaced();
    for (int32_t y = top; y < bottom; ++y)
      std::memcpy(rowSpan(y, left, right) + left * 3, src.row(y + dy) + (left + dx) * 3,
                  static_cast<size_t>(right - left) * 3);
    return;
  }
  for (int32_t y = clip.top; y < clip.bottom; ++y) {
    // Measured from to.top, not clip.top, so clipping does not shift the scaling. Two source rows
    // on four target rows give 0, 0, 1, 1. The product is 64-bit so that it cannot overflow.
    const int32_t sy = from.top + static_cast<int32_t>(static_cast<int64_t>(y - to.top) * fh / th);
    if (sy < 0 || sy >= src.height()) continue;
    uint8_t* d = rowSpan(y, clip.left, clip.right);
    const uint8_t* s = src.row(sy);
    for (int32_t x = clip.left; x < clip.right; ++x) {
      const int32_t sx =
          from.left + static_cast<int32_t>(static_cast<int64_t>(x - to.left) * fw / tw);
      // Target pixels whose source lies outside src keep their colour.
      if (sx < 0 || sx >= src.width()) continue;
      d[x * 3] = s[sx * 3];
      d[x * 3 + 1] = s[sx * 3 + 1];
      d[x * 3 + 2] = s[sx * 3 + 2];
    }
  }
}

void TPicture::draw(int32_t x, int32_t y, const TPicture& src) {
  copyRect({x, y, x + src.width(), y + src.height()}, src, {0, 0, src.width(), src.height()});
}
