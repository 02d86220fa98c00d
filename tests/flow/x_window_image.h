#pragma once
// The pixels an X window shows, read in one request. Kept apart from the tests: Xlib's macros
// clash with ordinary names.
#include <cstdint>
#include <string>
#include <vector>

class TXWindowImage {
 public:
  explicit TXWindowImage(const std::string& display);
  ~TXWindowImage();
  TXWindowImage(const TXWindowImage&) = delete;
  TXWindowImage& operator=(const TXWindowImage&) = delete;

  bool connected() const { return display_ != nullptr; }
  // The window's w x h pixels from its top-left corner, as RGB rows; false on failure.
  bool grab(unsigned long window, int32_t w, int32_t h, std::vector<uint8_t>& rgb);

 private:
  void* display_ = nullptr;
};
