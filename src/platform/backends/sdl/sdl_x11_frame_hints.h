#pragma once
// Window-manager hints on X11. Other video drivers are left alone.
#include <SDL.h>

// The main window: move, minimise and close, no resize or maximise, a title bar with the
// system menu.
void setFixedFrameHints(SDL_Window* window);
// A message box: move and close only, and a window class of its own so that tools looking
// for the main window's class never find the box.
void setBoxFrameHints(SDL_Window* window);
