#pragma once
// The one interface between the game and the machine. Nothing above src/platform includes SDL;
// the game talks to whichever backend is installed: the SDL window or the headless one.
#include <cstdint>
#include <memory>
#include <string>

enum class TMouseButton { Left, Right, Middle };

struct TPlatformEvent {
  enum class Kind {
    MouseUp,     // button released over the client area at (x, y)
    MouseMove,   // pointer moved to (x, y) in client coordinates
    Close,       // the player closed the window
    SoundEnded,  // a sound channel finished a play (channel = the audio layer's handle)
    Raise,       // a second copy asked us to come to the front
    MouseDown,   // button pressed at (x, y); only holding matters (the hurry), never a choice
    KeyDown,     // key pressed (key = its name, as "Return", "Escape", "M", "1", "Up")
    KeyUp,       // key released
  };
  Kind kind = Kind::MouseMove;
  TMouseButton button = TMouseButton::Left;
  int32_t x = 0, y = 0;
  int32_t channel = -1;
  std::string key;  // KeyDown and KeyUp; not carried by events pushed through the SDL queue
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // The main window: caption in UTF-8, outer position, exact client size, fixed border,
  // no maximise. Headless: remembers the values.
  virtual bool createWindow(const std::string& caption_utf8, int32_t left, int32_t top,
                            int32_t client_w, int32_t client_h) = 0;
  virtual void destroyWindow() = 0;
  virtual void raiseWindow() = 0;

  // Takes one pending event; false when none is waiting. Never blocks.
  virtual bool pollEvent(TPlatformEvent& ev) = 0;
  // Queue an event from inside the game (audio end reports, tests).
  virtual void pushEvent(const TPlatformEvent& ev) = 0;

  // Show a 24-bit RGB frame (rows top to bottom, 3 bytes a pixel, no padding) in the client
  // area at 0,0. The SDL backend uploads only when the bytes differ from the last frame. The
  // headless backend reads the bytes later, when somebody asks for the frame: until the next
  // present, a writer of them tells the frame watch first (platform/frame_watch.h).
  virtual void present(const uint8_t* rgb, int32_t w, int32_t h) = 0;
  // The frame that present() showed last (same layout), or nullptr when the backend keeps
  // none. Scenes start from and transition away from what the window shows.
  virtual const uint8_t* presentedFrame(int32_t& w, int32_t& h) {
    w = h = 0;
    return nullptr;
  }

  // A modal box with text, caption and OK. UTF-8. Returns when dismissed.
  virtual void messageBox(const std::string& text_utf8, const std::string& caption_utf8) = 0;

  // Pointer position in client coordinates; false when unknown (no window, no pointer).
  virtual bool pointerInClient(int32_t& x, int32_t& y) = 0;

  // Monotonic milliseconds, and a sleep. Headless: a virtual clock that a sleep advances.
  virtual uint64_t nowMs() = 0;
  virtual void sleepMs(uint32_t ms) = 0;
  // Wall-clock value for seeding the random source at start-up.
  virtual uint64_t clockSeed() = 0;

  virtual bool headless() const = 0;

  // The options screen's window settings, applied at once. Headless: nothing to do.
  virtual void setFullScreen(bool) {}
  virtual void setWindowScale(int32_t) {}
};

// The installed backend. Installed once by the program entry (game, runner, tests).
TPlatform& platform();
void installPlatform(std::unique_ptr<TPlatform> p);
bool platformInstalled();

// Message boxes as the game calls them: text and caption in CP932. The caption defaults to
// the application's title.
void showMessage(const std::string& text_cp932);
void showMessage(const std::string& text_cp932, const std::string& caption_cp932);
void setApplicationTitle(const std::string& title_cp932);
