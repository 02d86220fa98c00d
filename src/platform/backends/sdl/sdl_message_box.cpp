#include "platform/backends/sdl/sdl_message_box.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/backends/sdl/sdl_message_box_layout.h"
#include "platform/backends/sdl/sdl_x11_frame_hints.h"
#include "platform/close_signals.h"
#include "platform/fonts.h"

namespace {

// The loop sleeps in SDL until an event comes; the timeout only bounds each sleep.
constexpr Uint32 kWaitMs = 250;
// Longer lines wrap: a long path stays readable and the box stays on the screen.
constexpr int kMaxTextWidth = 640;
// Room left for the window manager's title bar and borders; a box is never lower than this.
constexpr int kFrameAllowance = 48, kMinBoxHeight = 200;

bool isInput(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

// The window an event belongs to; 0 for events of no window.
Uint32 windowOf(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return e.key.windowID;
    case SDL_TEXTEDITING:
      return e.edit.windowID;
    case SDL_TEXTEDITING_EXT:
      return e.editExt.windowID;
    case SDL_TEXTINPUT:
      return e.text.windowID;
    case SDL_MOUSEMOTION:
      return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.windowID;
    case SDL_MOUSEWHEEL:
      return e.wheel.windowID;
    default:
      return 0;
  }
}

bool dismissKey(const SDL_KeyboardEvent& k) {
  if (k.repeat != 0) return false;
  switch (k.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_ESCAPE:
      return true;
    default:
      return false;
  }
}

bool paintsAgain(Uint8 window_event) {
  return window_event == SDL_WINDOWEVENT_EXPOSED || window_event == SDL_WINDOWEVENT_SHOWN ||
         window_event == SDL_WINDOWEVENT_RESTORED;
}

class TBoxWindow {
 public:
  TBoxWindow() = default;
  ~TBoxWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
  }
  TBoxWindow(const TBoxWindow&) = delete;
  TBoxWindow& operator=(const TBoxWindow&) = delete;

  bool open(const std::string& text, const std::string& caption, SDL_Window* owner);
  Uint32 id() const { return id_; }
  SDL_Window* window() const { return window_; }
  // Handles an event of this window; true once the box is dismissed.
  bool handle(const SDL_Event& e);
  void draw();

 private:
  void setHeld(bool held);

  TMessageBoxLayout layout_;
  std::vector<uint8_t> up_, held_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Uint32 id_ = 0;
  bool pressing_ = false;  // the left button went down on OK and is not yet released
  bool shown_held_ = false;
};

bool TBoxWindow::open(const std::string& text, const std::string& caption, SDL_Window* owner) {
  int32_t font_w = 0, font_h = 0;
  if (!measureText(kMessageBoxFace, kMessageBoxPoints, false, "", font_w, font_h)) {
    std::fprintf(stderr, "velmor: no font for the message box\n");  // it would show blank
    return false;
  }
  const int display = owner != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(owner)) : 0;
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(display, &usable);
  // Text beyond the screen's height is cut: a box taller than the screen could not be read,
  // and one taller than the renderer's largest texture would not show at all.
  layout_ = layoutMessageBox(text, caption, std::min(kMaxTextWidth, usable.w * 3 / 4),
                             std::max(kMinBoxHeight, usable.h - kFrameAllowance));
  const int w = layout_.width, h = layout_.height;
  up_ = paintMessageBox(layout_, false);
  held_ = paintMessageBox(layout_, true);

  int x = usable.x + (usable.w - w) / 2, y = usable.y + (usable.h - h) / 2;
  if (owner != nullptr) {
    int ox = 0, oy = 0, ow = 0, oh = 0;
    SDL_GetWindowPosition(owner, &ox, &oy);
    SDL_GetWindowSize(owner, &ow, &oh);
    x = ox + (ow - w) / 2;
    y = oy + (oh - h) / 2;
  }
  x = std::clamp(x, usable.x, std::max(usable.x, usable.x + usable.w - w));
  y = std::clamp(y, usable.y, std::max(usable.y, usable.y + usable.h - h));

  // A dialog to window managers; the hint is read only while the window is created.
  const char* old_type = SDL_GetHint(SDL_HINT_X11_WINDOW_TYPE);
  const std::string saved_type = old_type != nullptr ? old_type : "";
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
  window_ = SDL_CreateWindow(caption.c_str(), x, y, w, h, SDL_WINDOW_HIDDEN);
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, saved_type.c_str());
  if (window_ == nullptr) {
    std::fprintf(stderr, "velmor: cannot open the message box: %s\n", SDL_GetError());
    return false;
  }
  id_ = SDL_GetWindowID(window_);
  // Drawn on the CPU like the main window: a box needs no GPU.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC, w, h);
  }
  if (texture_ == nullptr) {
    std::fprintf(stderr, "velmor: cannot draw the message box: %s\n", SDL_GetError());
    return false;
  }
  if (owner != nullptr) SDL_SetWindowModalFor(window_, owner);
  setBoxFrameHints(window_);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
  draw();
  return true;
}

void TBoxWindow::draw() {
  const std::vector<uint8_t>& rgb = shown_held_ ? held_ : up_;
  SDL_UpdateTexture(texture_, nullptr, rgb.data(), layout_.width * 3);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void TBoxWindow::setHeld(bool held) {
  if (held == shown_held_) return;
  shown_held_ = held;
  draw();
}

bool TBoxWindow::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
      if (paintsAgain(e.window.event)) draw();
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && layout_.button.contains(e.button.x, e.button.y)) {
        pressing_ = true;
        setHeld(true);
      }
      return false;
    case SDL_MOUSEMOTION:
      // Held down only while the pointer stays on it, and released elsewhere it does nothing.
      if (pressing_) setHeld(layout_.button.contains(e.motion.x, e.motion.y));
      return false;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !pressing_) return false;
      pressing_ = false;
      setHeld(false);
      return layout_.button.contains(e.button.x, e.button.y);
    default:
      return false;
  }
}

// What the loop does with an event that is not the box's own. True: keep it for the game.
bool keepForGame(const SDL_Event& e, SDL_Window* owner,
                 const std::function<void()>& repaint_owner) {
  if (isInput(e.type)) return false;  // the box is modal: no input reaches the game
  if (e.type == SDL_WINDOWEVENT && owner != nullptr &&
      e.window.windowID == SDL_GetWindowID(owner) && paintsAgain(e.window.event)) {
    if (repaint_owner) repaint_owner();
    return false;
  }
  return true;
}

}  // namespace

bool runSdlMessageBox(const std::string& text_utf8, const std::string& caption_utf8,
                      SDL_Window* owner, const std::function<void()>& repaint_owner) {
  std::vector<SDL_Event> kept;
  Uint32 box_id = 0;
  {
    TBoxWindow box;
    if (!box.open(text_utf8, caption_utf8, owner)) return false;
    box_id = box.id();
    bool done = false;
    while (!done) {
      // A signal that ends the game ends the box too; the game's waits then hear of it.
      if (closeSignalled()) break;
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, kWaitMs) == 0) continue;
      if (e.type == SDL_KEYDOWN && dismissKey(e.key)) {
        // Whichever window has the keyboard: the box is the only thing that listens.
        done = true;
      } else if (windowOf(e) == box.id()) {
        done = box.handle(e);
      } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        SDL_RaiseWindow(box.window());  // a click elsewhere brings the box forward
      } else if (keepForGame(e, owner, repaint_owner)) {
        kept.push_back(e);
        // A signal asking the program to end also ends the box; the game then hears of it.
        done = e.type == SDL_QUIT;
      }
    }
    if (owner != nullptr && SDL_GetKeyboardFocus() == box.window()) SDL_SetWindowInputFocus(owner);
  }
  // The last clicks and the box's own farewell events may still be on their way in.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (windowOf(e) != box_id && keepForGame(e, owner, repaint_owner)) kept.push_back(e);
  }
  if (!kept.empty() && SDL_PeepEvents(kept.data(), static_cast<int>(kept.size()), SDL_ADDEVENT, 0,
                                      0) != static_cast<int>(kept.size())) {
    std::fprintf(stderr, "velmor: events lost after a message box: %s\n", SDL_GetError());
  }
  return true;
}
