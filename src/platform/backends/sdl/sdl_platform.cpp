#include "platform/backends/sdl/sdl_platform.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/backends/sdl/sdl_display_loss.h"
#include "platform/backends/sdl/sdl_event_translate.h"
#include "platform/backends/sdl/sdl_frame.h"
#include "platform/backends/sdl/sdl_message_box.h"
#include "platform/backends/sdl/sdl_x11_frame_hints.h"
#include "platform/close_signals.h"
#include "platform/instance_lock.h"
#include "platform/settings.h"
#include "platform/view_geometry.h"

namespace {

// The main window's class, as a second copy and window tools know it.
constexpr const char* kWindowClass = "TForm1";

// Alt+Enter, as desktop games take it, without a held key repeating it.
bool fullscreenToggle(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN && e.key.repeat == 0 && (e.key.keysym.mod & KMOD_ALT) != 0 &&
         (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER);
}

// SDL's display-less drivers: nothing they draw can be seen.
bool invisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr &&
         (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

struct TSdlPlatform::TState {
  std::atomic<bool> video_up{false};
  SDL_Window* window = nullptr;
  std::unique_ptr<TSdlFrame> frame;
  int32_t client_w = 0, client_h = 0;  // the game's picture size, whatever the window's
  // Events pushed before SDL's queue exists.
  std::mutex early_mutex;
  std::deque<TPlatformEvent> early;

  // Starts SDL's video part once, for the window or a box shown before it.
  bool startVideo();
};

bool TSdlPlatform::TState::startVideo() {
  if (video_up) return true;
  // Read when the X11 driver starts; the environment variable serves older SDL versions.
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 1);
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", kWindowClass);
  // Closing the window is our Close event; SDL_QUIT then only comes from signals.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A click that activates the window also counts, as players expect of a desktop window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The frame is converted straight into SDL's own window surface (shared memory on X11),
  // never through a GL context: on a machine without a GPU that costs several times more.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "velmor: no display for the window: %s\n", SDL_GetError());
    return false;
  }
  video_up = true;
  watchDisplayLoss();
  // Without a display SDL falls back to drivers that show nothing; a player would see a
  // game running invisibly. Those run only when the environment asks for them by name.
  if (invisibleDriver()) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!(asked && std::strcmp(asked, SDL_GetCurrentVideoDriver()) == 0)) {
      std::fprintf(stderr,
                   "velmor: no display for the window (is DISPLAY or WAYLAND_DISPLAY set?)\n");
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      video_up = false;
      return false;
    }
  }
  return true;
}

TSdlPlatform::TSdlPlatform() : s_(std::make_unique<TState>()) {}

TSdlPlatform::~TSdlPlatform() {
  destroyWindow();
  if (s_->video_up) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool TSdlPlatform::createWindow(const std::string& caption_utf8, int32_t left, int32_t top,
                                int32_t client_w, int32_t client_h) {
  destroyWindow();
  if (!s_->startVideo()) return false;

  // Hidden until it is complete: a GL renderer would recreate the window underneath, which
  // drops any hints set before, and some window managers read hints only at mapping.
  // Enlarged only when the player asked for it; the game and its pointer keep their pixels.
  const int scale = windowScale();
  s_->client_w = client_w;
  s_->client_h = client_h;
  s_->window = SDL_CreateWindow(caption_utf8.c_str(), left, top, client_w * scale, client_h * scale,
                                SDL_WINDOW_HIDDEN);
  if (s_->window == nullptr) {
    std::fprintf(stderr, "velmor: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  setFixedFrameHints(s_->window);
  SDL_ShowWindow(s_->window);
  SDL_PumpEvents();
  // SDL places the client area; the window's position is that of its outer frame.
  int border_top = 0, border_left = 0, border_bottom = 0, border_right = 0;
  if (SDL_GetWindowBordersSize(s_->window, &border_top, &border_left, &border_bottom,
                               &border_right) == 0 &&
      (border_top > 0 || border_left > 0)) {
    SDL_SetWindowPosition(s_->window, left + border_left, top + border_top);
  }
  s_->frame = std::make_unique<TSdlFrame>(s_->window, client_w, client_h);
  s_->frame->repaint();
  return true;
}

void TSdlPlatform::destroyWindow() {
  s_->frame.reset();
  if (s_->window != nullptr) SDL_DestroyWindow(s_->window);
  s_->window = nullptr;
}

void TSdlPlatform::raiseWindow() {
  if (s_->window == nullptr) return;
  if ((SDL_GetWindowFlags(s_->window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(s_->window);
  SDL_RaiseWindow(s_->window);
}

bool TSdlPlatform::pollEvent(TPlatformEvent& ev) {
  if (takeCloseSignal()) {
    ev = {};
    ev.kind = TPlatformEvent::Kind::Close;
    return true;
  }
  SDL_Event e;
  while (s_->video_up && SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_WINDOWEVENT && s_->frame != nullptr &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
         e.window.event == SDL_WINDOWEVENT_RESTORED ||
         e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      s_->frame->repaint();
    }
    if (fullscreenToggle(e) && s_->window != nullptr) {
      const bool full = (SDL_GetWindowFlags(s_->window) & SDL_WINDOW_FULLSCREEN) != 0;
      SDL_SetWindowFullscreen(s_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      continue;
    }
    if (!translateSdlEvent(e, ev)) continue;
    if ((ev.kind == TPlatformEvent::Kind::MouseUp || ev.kind == TPlatformEvent::Kind::MouseMove) &&
        s_->frame != nullptr) {
      windowToPicture(s_->frame->view(), s_->client_w, s_->client_h, ev.x, ev.y, ev.x, ev.y);
    }
    return true;
  }
  {
    std::lock_guard<std::mutex> hold(s_->early_mutex);
    if (!s_->early.empty()) {
      ev = s_->early.front();
      s_->early.pop_front();
      return true;
    }
  }
  if (pollInstanceRaiseRequest()) {
    ev = {};
    ev.kind = TPlatformEvent::Kind::Raise;
    return true;
  }
  return false;
}

void TSdlPlatform::pushEvent(const TPlatformEvent& ev) {
  if (s_->video_up) {
    SDL_Event e = packPlatformEvent(ev);
    if (SDL_PushEvent(&e) == 1) return;
  }
  std::lock_guard<std::mutex> hold(s_->early_mutex);
  s_->early.push_back(ev);
}

void TSdlPlatform::present(const uint8_t* rgb, int32_t w, int32_t h) {
  if (s_->frame != nullptr) s_->frame->present(rgb, w, h);
}

const uint8_t* TSdlPlatform::presentedFrame(int32_t& w, int32_t& h) {
  if (s_->frame == nullptr) {
    w = h = 0;
    return nullptr;
  }
  return s_->frame->last(w, h);
}

void TSdlPlatform::messageBox(const std::string& text_utf8, const std::string& caption_utf8) {
  // Our own box, drawn with the game's fonts: SDL's draws with X fonts in the process's
  // locale, which turns Japanese into noise on most machines. A second copy shows its box
  // before any window exists, so the box may start the video part itself. A box on a driver
  // that shows nothing could never be dismissed.
  const bool shown = s_->startVideo() && !invisibleDriver() &&
                     runSdlMessageBox(text_utf8, caption_utf8, s_->window, [this] {
                       if (s_->frame != nullptr) s_->frame->repaint();
                     });
  if (!shown) std::fprintf(stderr, "velmor: %s: %s\n", caption_utf8.c_str(), text_utf8.c_str());
}

bool TSdlPlatform::pointerInClient(int32_t& x, int32_t& y) {
  if (s_->window == nullptr) return false;
  int gx = 0, gy = 0, wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  SDL_GetWindowPosition(s_->window, &wx, &wy);
  x = gx - wx;
  y = gy - wy;
  if (s_->frame != nullptr)
    windowToPicture(s_->frame->view(), s_->client_w, s_->client_h, x, y, x, y);
  return true;
}

uint64_t TSdlPlatform::nowMs() { return SDL_GetTicks64(); }

void TSdlPlatform::sleepMs(uint32_t ms) { SDL_Delay(ms); }

uint64_t TSdlPlatform::clockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                               std::chrono::microseconds(1));
}

uint64_t TSdlPlatform::uploadCount() const { return s_->frame ? s_->frame->uploads() : 0; }

bool TSdlPlatform::fullscreen() const {
  return s_->window != nullptr && (SDL_GetWindowFlags(s_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

uint64_t TSdlPlatform::showCount() const { return s_->frame ? s_->frame->shows() : 0; }

std::unique_ptr<TPlatform> makeSdlPlatform() { return std::make_unique<TSdlPlatform>(); }

void TSdlPlatform::setFullScreen(bool full) {
  if (s_->window != nullptr)
    SDL_SetWindowFullscreen(s_->window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void TSdlPlatform::setWindowScale(int32_t scale) {
  if (s_->window == nullptr || scale < 1 || scale > 3) return;
  SDL_SetWindowSize(s_->window, s_->client_w * scale, s_->client_h * scale);
}
