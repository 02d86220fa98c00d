#pragma once
// Window-manager hints for a fixed window on X11: move, minimise and close, no resize or
// maximise, a title bar with the system menu. Other video drivers are left alone.
#include <SDL.h>

void setFixedFrameHints(SDL_Window* window);
