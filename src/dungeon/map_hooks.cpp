#include "dungeon/map_hooks.h"

#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "dungeon/room_placement.h"
#include "gfx/screen.h"

void installFloorMapHooks() {
  setRoomAtCell(roomAtCell);
  setFloorMapRedraw([] { drawFloorMap(base_picture, currentFloor()); });
}

TModePanel roomHighlightPanel() {
  return [](int32_t cell) { highlightRoom(back_picture, base_picture, cell); };
}

TModePanel roomContentsPanel() {
  return [](int32_t cell) {
    highlightRoom(back_picture, base_picture, cell);
    drawPlacementPanel(back_picture, base_picture, roomAtCell(cell));
  };
}
