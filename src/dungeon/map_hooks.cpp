#include "dungeon/map_hooks.h"

#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "dungeon/room_placement.h"
#include "gfx/screen.h"
#include "input/mode_hooks.h"

void installFloorMapHooks() {
  setRoomAtCell(roomAtCell);
  setFloorMapRedraw([] { drawFloorMap(base_picture, currentFloor()); });
  setModePanel(9, [](int32_t entry) { highlightLinks(back_picture, base_picture, entry); });
  setModePanel(20, [](int32_t cell) { previewRoom(back_picture, base_picture, cell); });
  setModePanel(21, [](int32_t cell) { highlightRoom(back_picture, base_picture, cell); });
  setModePanel(22, [](int32_t cell) { highlightRoom(back_picture, base_picture, cell); });
  setModePanel(23, [](int32_t cell) {
    highlightRoom(back_picture, base_picture, cell);
    drawPlacementPanel(back_picture, base_picture, roomAtCell(cell));
  });
}
