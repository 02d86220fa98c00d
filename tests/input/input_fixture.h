#pragma once
// A fresh headless window and input state for every test.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/mode_hooks.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/backends/headless/headless_platform.h"
#include "support/headless_game.h"

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hp = startHeadlessGame();
    paintPattern(back_picture);
  }

  // A picture where every pixel differs from its neighbours, so a wrong restore shows.
  static void paintPattern(TPicture& p) {
    for (int32_t y = 0; y < p.height(); ++y)
      for (int32_t x = 0; x < p.width(); ++x)
        p.setPixel(x, y,
                   {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 3),
                    static_cast<uint8_t>(x ^ y)});
  }

  void move(int32_t x, int32_t y) {
    TPlatformEvent ev;
    ev.kind = TPlatformEvent::Kind::MouseMove;
    ev.x = x;
    ev.y = y;
    hp->pushEvent(ev);
  }
  void release(int32_t x, int32_t y, TMouseButton b = TMouseButton::Left) {
    TPlatformEvent ev;
    ev.kind = TPlatformEvent::Kind::MouseUp;
    ev.button = b;
    ev.x = x;
    ev.y = y;
    hp->pushEvent(ev);
  }
  void closeWindow() { hp->pushEvent({TPlatformEvent::Kind::Close}); }

  void sideMenu(int32_t last = 8) { EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), last); }
  // The floor map's cells: 24 pixels on a 25-pixel pitch from (21, 21), down a column first.
  void cells() {
    std::array<TRect, 400> r{};
    for (int32_t cell = 0; cell < kFloorCells; ++cell)
      r[static_cast<size_t>(cell)] = floorCellRect(cell);
    EnterRect(cell_rects.data(), 399, r.data(), 399);
  }

  THeadlessPlatform* hp = nullptr;
};
