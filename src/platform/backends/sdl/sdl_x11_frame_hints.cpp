/*
 * Tells an X11 window manager which frame parts and actions a window gets. Both public functions
 * fetch the display and window handle from SDL, write one property through setMotifHints and
 * flush; the message box also gets its own window class. On another video driver x11Window gives
 * false and nothing is sent.
 */
#include "platform/backends/sdl/sdl_x11_frame_hints.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// The Motif hints record that window managers read from _MOTIF_WM_HINTS.
struct TMotifHints {
  // Xlib takes format-32 property data as an array of C longs, even where a long is 64 bits, so
  // the fields must stay long-sized and in this order.
  unsigned long flags, functions, decorations;
  long input_mode;
  unsigned long status;
};
constexpr unsigned long kHintsFunctions = 1, kHintsDecorations = 2;
constexpr unsigned long kFuncMove = 4, kFuncMinimize = 8, kFuncClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;

bool x11Window(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  // SDL checks this version to learn which layout of info the caller was built with, so it must be
  // set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

void setMotifHints(Display* display, Window xwindow, unsigned long functions,
                   unsigned long decorations) {
  const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  if (motif == None) return;
  TMotifHints hints{kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
  XChangeProperty(display, xwindow, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
}
}  // namespace

void setFixedFrameHints(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11Window(window, display, xwindow)) return;
  setMotifHints(display, xwindow, kFuncMove | kFuncMinimize | kFuncClose,
                kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize);
  // Xlib buffers requests, so the flush sends the hints now.
  XFlush(display);
}

void setBoxFrameHints(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11Window(window, display, xwindow)) return;
  setMotifHints(display, xwindow, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle | kDecorMenu);
  char name[] = "velmor";
  char box_class[] = "TMessageBox";
  XClassHint hint{name, box_class};
  XSetClassHint(display, xwindow, &hint);
  XFlush(display);
}
