#include "input/window_handlers.h"

#include "gfx/layout.h"
#include "gfx/present.h"
#include "gfx/screen.h"
#include "input/click_sound.h"
#include "input/hit_rect.h"
#include "input/input_modes.h"
#include "input/mode_hooks.h"
#include "input/waits.h"

namespace {

void choose(int32_t i) {
  choice_index = i;
  click_result = kClickChosen;
}

// May a map pick that accepts so take cell i?
bool mapCellAccepted(TModeAccepts accepts, int32_t i) {
  if (i == -1) return false;
  switch (accepts) {
    case TModeAccepts::CellOk:
      return cell_ok;
    case TModeAccepts::CellOkNotCorridor:
      return cell_ok && roomAtCellHooked(i) != corridor_room;
    case TModeAccepts::RoomCell:
      return roomAtCellHooked(i) != -1;
    case TModeAccepts::AnyButton:
    case TModeAccepts::MenuEntry:
      break;  // no map pick's: the table's own check keeps them to menus and messages
  }
  return false;
}

// Does the hover panel run with cell (or entry) i under the pointer?
bool panelShows(TPanelShows shows, int32_t i) {
  switch (shows) {
    case TPanelShows::Always:
      return true;
    case TPanelShows::RoomNotCorridor:
      return roomAtCellHooked(i) != corridor_room;
    case TPanelShows::RoomUnderPointer:
      return roomAtCellHooked(i) != -1;
  }
  return true;
}

void runPanel(int32_t mode, int32_t i) {
  const TModePanel& panel = modePanel(mode);
  if (panel) panel(i);
}

}  // namespace

void FormMouseUp(TMouseButton button, int32_t x, int32_t y) {
  const TInputModeRow* row = inputModeRow(click_result);
  if (!row) return;
  switch (row->wait) {
    case TWaitKind::MessageClick:
      choose(button == TMouseButton::Left ? 1 : button == TMouseButton::Middle ? 0 : -1);
      return;
    case TWaitKind::Menu: {
      if (button == TMouseButton::Right) {
        choice_index = -1;
        click_result = kClickCancelled;
        return;
      }
      const int32_t i = ClickRect(x, y, menu_rects.data(), 9);
      if (i >= 0) {
        playClickSound();
        choose(i);
      }
      return;
    }
    case TWaitKind::MapPick: {
      if (button == TMouseButton::Right) {
        if (row->right_click_redraws_map) redrawFloorMapHooked();
        choose(-1);  // the construction screens take a cancelled pick back to their menu
        return;
      }
      const int32_t i = ClickRect(x, y, cell_rects.data(), 399);
      if (mapCellAccepted(row->accepts, i)) choose(i);
      return;
    }
    default:
      return;
  }
}

void FormMouseMove(bool from_window, int32_t x, int32_t y) {
  if (!running) return;
  const TInputModeRow* row = inputModeRow(click_result);
  if (row && (row->wait == TWaitKind::Menu || row->wait == TWaitKind::MapPick)) {
    // A menu highlights its entry; the floor map is never inverted, only searched.
    const int32_t i = row->wait == TWaitKind::Menu
                          ? HoverRect(x, y, back_picture, menu_rects.data(), 9)
                          : ClickRect(x, y, cell_rects.data(), 399);
    if (row->restore == THoverRestore::FloorMapArea)
      back_picture.copyRect(kFloorMapArea, base_picture, kFloorMapArea);
    if (panelShows(row->panel_shows, i)) runPanel(row->mode, i);
  }
  if (from_window) presentPicture(back_picture);
}

TMouseHandlers windowHandlers() { return {FormMouseUp, FormMouseMove}; }
