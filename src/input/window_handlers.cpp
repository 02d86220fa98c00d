#include "input/window_handlers.h"

#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/click_sound.h"
#include "input/hit_rect.h"
#include "input/mode_hooks.h"
#include "input/waits.h"

namespace {

bool isMenuMode(int32_t mode) { return mode >= 0 && mode <= 14; }
bool isMapMode(int32_t mode) { return mode >= 20 && mode <= 23; }

void choose(int32_t i) {
  choice_index = i;
  click_result = 999;
}

// May the map pick of this mode take cell i?
bool mapCellAccepted(int32_t mode, int32_t i) {
  if (i == -1) return false;
  switch (mode) {
    case 20:
      return cell_ok;
    case 21:
      return cell_ok && roomAtCellHooked(i) != corridor_room;
    default:
      return roomAtCellHooked(i) != -1;  // 22, 23: any cell of a room
  }
}

void restoreFloorMap() { back_picture.copyRect(kFloorMapArea, base_picture, kFloorMapArea); }

void runPanel(int32_t mode, int32_t i) {
  const TModePanel& panel = modePanel(mode);
  if (panel) panel(i);
}

}  // namespace

void FormMouseUp(TMouseButton button, int32_t x, int32_t y) {
  const int32_t mode = click_result;
  if (mode == -1) {
    choose(button == TMouseButton::Left ? 1 : button == TMouseButton::Middle ? 0 : -1);
    return;
  }
  if (isMenuMode(mode)) {
    if (button == TMouseButton::Right) {
      choice_index = -1;
      click_result = 998;
      return;
    }
    const int32_t i = ClickRect(x, y, menu_rects.data(), 9);
    if (i >= 0) {
      playClickSound();
      choose(i);
    }
    return;
  }
  if (isMapMode(mode)) {
    if (button == TMouseButton::Right) {
      if (mode != 20) redrawFloorMapHooked();
      choose(-1);  // the construction screens take a cancelled pick back to their menu
      return;
    }
    const int32_t i = ClickRect(x, y, cell_rects.data(), 399);
    if (mapCellAccepted(mode, i)) choose(i);
  }
}

void FormMouseMove(bool from_window, int32_t x, int32_t y) {
  if (!running) return;
  const int32_t mode = click_result;
  if (isMenuMode(mode)) {
    const int32_t i = HoverRect(x, y, back_picture, menu_rects.data(), 9);
    if (mode == 9) restoreFloorMap();
    runPanel(mode, i);
  } else if (isMapMode(mode)) {
    const int32_t i = ClickRect(x, y, cell_rects.data(), 399);
    if (mode == 21 || mode == 23) restoreFloorMap();
    const bool show = mode == 21   ? roomAtCellHooked(i) != corridor_room
                      : mode == 23 ? roomAtCellHooked(i) != -1
                                   : true;
    if (show) runPanel(mode, i);
  }
  if (from_window) presentPicture(back_picture);
}

TMouseHandlers windowHandlers() { return {FormMouseUp, FormMouseMove}; }
