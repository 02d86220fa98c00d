#pragma once
// A fresh headless game window for a test: the headless platform with a window of the game's
// size, running up, the two screen pictures blank, the window's own mouse handlers, and the
// input state as at start-up (no choice, no hit rectangles, no hover panels, no map hooks).
#include <memory>

#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/mode_hooks.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/backends/headless/headless_platform.h"

inline THeadlessPlatform* startHeadlessGame() {
  auto p = std::make_unique<THeadlessPlatform>();
  THeadlessPlatform* hp = p.get();
  installPlatform(std::move(p));
  hp->createWindow("test", 100, 100, kClientWidth, kClientHeight);
  running = true;
  back_picture = TPicture(kClientWidth, kClientHeight);
  base_picture = TPicture(kClientWidth, kClientHeight);
  setHandlers(windowHandlers());
  setCloseHandler({});
  click_result = 0;
  choice_index = 0;
  wait_skipped = false;
  cell_ok = false;
  corridor_room = -1;
  menu_rects.fill({});
  cell_rects.fill({});
  clearModeHooks();
  return hp;
}
