/*
 * Connects the floor map to the input modes by registering callbacks, which work on the shared
 * base and back pictures whenever the input code calls them.
 */
#include "dungeon/map_hooks.h"

#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_contents.h"
#include "dungeon/room_placement.h"
#include "gfx/screen.h"
#include "input/input_modes.h"
#include "input/mode_hooks.h"

void installFloorMapHooks() {
  setRoomAtCell(roomAtCell);
  setFloorMapRedraw([] { drawFloorMap(base_picture, currentFloor()); });
  setModePanel(kModePickCorridorRoom,
               [](int32_t cell) { highlightRoom(back_picture, base_picture, cell); });
  setModePanel(kModePickRemovalRoom,
               [](int32_t cell) { highlightRoom(back_picture, base_picture, cell); });
  setModePanel(kModePickPlacementRoom, [](int32_t cell) {
    highlightRoom(back_picture, base_picture, cell);
    // highlightRoom restores only the map area, so the panel is repainted on each hover; slot -1
    // leaves it black.
    drawPlacementPanel(back_picture, base_picture, roomAtCell(cell));
  });
}
