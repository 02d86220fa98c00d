/*
 * Copies the top-left part of an X window into packed RGB rows. The constructor opens the display
 * connection, grab sends its requests over it, and the destructor closes it; without a connection
 * grab returns false.
 */
#include "flow/x_window_image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Xlib's own handler ends the process on any error; a window that is not mapped yet is an
// ordinary answer here.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

TXWindowImage::TXWindowImage(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  // Xlib keeps one handler for the whole process, so this covers other connections too.
  XSetErrorHandler(ignoreError);
}

TXWindowImage::~TXWindowImage() {
  if (display_ != nullptr) XCloseDisplay(static_cast<Display*>(display_));
}

bool TXWindowImage::grab(unsigned long window, int32_t w, int32_t h, std::vector<uint8_t>& rgb) {
  Display* d = static_cast<Display*>(display_);
  if (d == nullptr) return false;
  XWindowAttributes attr{};
  // XGetImage fails on a window that is not viewable or is smaller than the area asked for.
  if (!XGetWindowAttributes(d, window, &attr) || attr.map_state != IsViewable || attr.width < w ||
      attr.height < h)
    return false;
  XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  rgb.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  size_t i = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      // The shifts fit masks of 0xff0000, 0xff00 and 0xff: pixel 0xff8040 becomes 255, 128, 64.
      rgb[i++] = static_cast<uint8_t>((p & image->red_mask) >> 16);
      rgb[i++] = static_cast<uint8_t>((p & image->green_mask) >> 8);
      rgb[i++] = static_cast<uint8_t>(p & image->blue_mask);
    }
  XDestroyImage(image);
  return true;
}
