/*
 * Paints a floor of the live dungeon from its grid codes and marks rooms on it by inverting their
 * rectangles. The map is built in layers: cell pictures, then stairs and entrance on the centre
 * cells, then the enhanced look's badges. Highlighting never redraws the cells; it copies the map
 * area back from a base picture, which must already hold the finished map, and inverts on top.
 * Highlights look rooms up on the current floor, while drawFloorMap takes its floor as an
 * argument, so the two must agree.
 */
#include "dungeon/floor_map.h"

#include <array>
#include <string>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_badges.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/look_setting.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "screens/dungeon_screen.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

// Pictures of "\data\pic_dm.dat".
constexpr int32_t kCorridorPicture = 0;
constexpr int32_t kFloorPicture = 1;
constexpr int32_t kWallPicture = 2;
constexpr int32_t kEntrancePicture = 3;
constexpr int32_t kStairsPicture = 4;
constexpr int32_t kRockPicture = 5;  // the enhanced look's solid rock; the classic leaves it black

// The picture of a cell code; -1 for rock and for codes no room or corridor has.
int32_t cellPicture(uint8_t code) {
  // The inside cells of a room hold its slot number, so a code below the room count is floor.
  if (code < kRoomsPerFloor) return kFloorPicture;
  if (code == kCellWall) return kWallPicture;
  if (code == kCellCorridor) return kCorridorPicture;
  return -1;
}

// The map's six pictures, each read once per drawing rather than once per cell; a picture the
// pack cannot give stays empty and is not drawn.
struct TMapPictures {
  std::array<TPicture, 6> pictures;
  std::array<bool, 6> loaded{};
  std::array<bool, 6> tried{};
  // Marks the picture as tried before loading, so a failed load is not repeated for each of the
  // 400 cells. The pointer is valid only while this struct lives.
  const TPicture* get(int32_t n) {
    const size_t i = static_cast<size_t>(n);
    if (!tried[i]) {
      tried[i] = true;
      loaded[i] = bm_picLoad(base_folder + kPicDmPack, n, pictures[i]) && !pictures[i].empty();
    }
    return loaded[i] ? &pictures[i] : nullptr;
  }
};

void copyInto(TPicture& picture, const TPicture* src, int32_t cell) {
  if (src == nullptr) return;
  picture.copyRect(cell_bounds[static_cast<size_t>(cell)], *src,
                   {0, 0, src->width(), src->height()});
}

// A bad slot or a room off the grid gives an empty rectangle, and nothing is inverted.
void invertRoom(TPicture& back, int32_t slot) {
  const TRect r = roomScreenRect(slot);
  if (r.width() > 0) back.invert(r);
}

// The enhanced look keeps the prompt in panel D and names the contents of the room under it.
void showRoomSummary(TPicture& back, int32_t slot) {
  const std::string& prompt = currentWait().text;
  // Without a line break find gives npos, and substr then keeps the whole prompt.
  std::string text = prompt.substr(0, prompt.find('\r'));  // its first line leaves room
  if (slot != -1) text += "\r" + roomSummary(currentRoom(slot));
  const std::array<std::string, 2> lines{"", text};
  drawDungeonMessage(back, lines, 1, 0);
}

}  // namespace

void drawFloorMap(TPicture& picture, int32_t floor) {
  // Cells that get no picture stay black from this fill, as does the whole area for a floor out of
  // range.
  picture.fill(kFloorMapArea, kBlack);
  if (floor < 0 || floor >= kFloors) return;
  TMapPictures pics;
  const bool enhanced = !classicLook();
  const auto& grid = dungeon.grid[static_cast<size_t>(floor)];
  for (int32_t cell = 0; cell < kGridCells; ++cell) {
    const uint8_t code = grid[static_cast<size_t>(cell)];
    const int32_t n = cellPicture(code);
    if (n >= 0)
      copyInto(picture, pics.get(n), cell);
    else if (code == kCellRock && enhanced)
      copyInto(picture, pics.get(kRockPicture), cell);
  }
  // Stairs must come after the cells, or the floor picture would cover them.
  for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
    const TRoom& room = roomOf(dungeon, floor, s);
    if (room.stairs == kNone || !roomOnGrid(room)) continue;
    const TCell c = centreCell(room);
    copyInto(picture, pics.get(kStairsPicture), cellIndex(c.column, c.row));
  }
  const TRoom& entrance = roomOf(dungeon, 0, 0);
  if (floor == 0 && roomOnGrid(entrance)) {
    const TCell c = centreCell(entrance);
    copyInto(picture, pics.get(kEntrancePicture), cellIndex(c.column, c.row));
  }
  if (enhanced) drawRoomBadges(picture, floor);
}

// Spans from the room's top left cell to its bottom right one, walls included; empty for a bad
// slot or a room off the grid.
TRect roomScreenRect(int32_t slot) {
  if (slot < 0 || slot >= kRoomsPerFloor) return {};
  const TRoom& room = currentRoom(slot);
  if (!roomOnGrid(room)) return {};
  const TRect& first = cell_bounds[static_cast<size_t>(cellIndex(room.left, room.top))];
  const TRect& last = cell_bounds[static_cast<size_t>(cellIndex(room.right, room.bottom))];
  return {first.left, first.top, last.right, last.bottom};
}

void highlightRoom(TPicture& back, const TPicture& base, int32_t cell) {
  // With no cell under the pointer, the last highlight and cell_ok stay as they are.
  if (cell == -1) return;
  // cell_ok becomes true again only when the cell belongs to a room.
  cell_ok = false;
  // Wipes the previous room's inversion before the next one is drawn.
  back.copyRect(kFloorMapArea, base, kFloorMapArea);
  const int32_t slot = roomAtCell(cell);
  if (!classicLook()) showRoomSummary(back, slot);
  if (slot == -1) return;
  invertRoom(back, slot);
  cell_ok = true;
}

void highlightLinks(TPicture& back, const TPicture& base, int32_t entry, int32_t slot) {
  back.copyRect(kFloorMapArea, base, kFloorMapArea);
  if (slot < 0 || slot >= kRoomsPerFloor) return;
  const TRoom& room = currentRoom(slot);
  // Entries below kSides show the room linked on that side; the entry equal to kSides shows all
  // linked rooms, and any other leaves the map plain.
  if (entry >= 0 && entry < kSides) {
    invertRoom(back, room.links[static_cast<size_t>(entry)]);
  } else if (entry == kSides) {
    for (int8_t link : room.links)
      if (link != -1) invertRoom(back, link);
  }
}

void drawBuildHeader(TPicture& picture) {
  picture.fill(kDungeonHeaderBox, kDungeonHeaderGrey);
  picture.font = TFont{};
  picture.font.size = 16;
  picture.font.color = kWhite;
  // Floors count from 0 in the code and from 1 on screen.
  const std::string text = sj("所持金：") + std::to_string(hero.money) + sj("円") + "\r" +
                           sj("増築階数：") + std::to_string(currentFloor() + 1) + sj("階");
  bm_edgeTextDraw(text, kDungeonHeaderBox, picture, picture.font, kBlack);
}
