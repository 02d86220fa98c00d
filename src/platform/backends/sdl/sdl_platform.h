#pragma once
// The window backend: one fixed-size SDL2 window, its mouse events, our own message boxes and
// SDL's clock. SDL's types stay inside the backend's sources.
#include <cstdint>
#include <memory>

#include "platform/platform.h"

class TSdlPlatform : public TPlatform {
 public:
  TSdlPlatform();
  ~TSdlPlatform() override;
  TSdlPlatform(const TSdlPlatform&) = delete;
  TSdlPlatform& operator=(const TSdlPlatform&) = delete;

  // Fails with one line on stderr when there is no display.
  bool createWindow(const std::string& caption_utf8, int32_t left, int32_t top, int32_t client_w,
                    int32_t client_h) override;
  void destroyWindow() override;
  void raiseWindow() override;
  bool pollEvent(TPlatformEvent& ev) override;
  // Safe from any thread.
  void pushEvent(const TPlatformEvent& ev) override;
  void present(const uint8_t* rgb, int32_t w, int32_t h) override;
  const uint8_t* presentedFrame(int32_t& w, int32_t& h) override;
  void messageBox(const std::string& text_utf8, const std::string& caption_utf8) override;
  bool pointerInClient(int32_t& x, int32_t& y) override;
  uint64_t nowMs() override;
  void sleepMs(uint32_t ms) override;
  uint64_t clockSeed() override;
  bool headless() const override { return false; }
  void setFullScreen(bool full) override;
  void setWindowScale(int32_t scale) override;

  // Frames uploaded to the window's texture, and frames shown (uploads and the repaints after
  // the window was exposed). An unchanged frame adds to neither.
  uint64_t uploadCount() const;
  // Alt+Enter switches between the window and the whole screen (the window manager's full
  // screen state, the picture letterboxed in it).
  bool fullscreen() const;
  uint64_t showCount() const;

 private:
  struct TState;
  std::unique_ptr<TState> s_;
};

std::unique_ptr<TPlatform> makeSdlPlatform();
