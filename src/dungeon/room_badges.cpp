/*
 * Shows what rooms hold in two forms, coloured marks on the map and one line of text. Both start
 * from the four flags of holds, whose order also fixes the colours and the order of the summary's
 * parts.
 */
#include "dungeon/room_badges.h"

#include <array>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_texts.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {
constexpr int32_t kBadgeSide = 10;
constexpr int32_t kBadgePitch = 12;
constexpr TColor kBadgeEdge{20, 20, 20};
// Trap, box, treasure, monster: the order of the marks and of the summary.
constexpr std::array<TColor, 4> kBadgeColors{
    {{190, 70, 210}, {170, 110, 40}, {250, 210, 40}, {60, 200, 90}}};

// A monster counts only when its roster entry is found as well, so roomSummary may use the pointer
// from roomMonster without testing it.
std::array<bool, 4> holds(const TRoom& room) {
  return {room.trap != kNone, room.box != kNone, room.treasure != kNone,
          room.monster != kNone && roomMonster(room) != nullptr};
}

template <typename T>
std::string nameIn(const T& table, uint8_t index) {
  // An index past the table gives an empty name, so the summary then shows the label alone.
  return index < table.size() ? table[index].name : std::string();
}
}  // namespace

void drawRoomBadges(TPicture& picture, int32_t floor) {
  if (floor < 0 || floor >= kFloors) return;
  for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
    const TRoom& room = roomOf(dungeon, floor, s);
    if (!roomOnGrid(room)) continue;
    const std::array<bool, 4> has = holds(room);
    // The cell right of the top-left corner: a wall cell of every room, never its centre.
    const TRect& at = cell_bounds[static_cast<size_t>(cellIndex(room.left + 1, room.top))];
    for (size_t i = 0; i < has.size(); ++i) {
      if (!has[i]) continue;
      // The marks form two rows of two. The monster, i = 3, lands 13 pixels right of and below the
      // cell's corner: 1 + 1 * 12 both ways.
      const int32_t x = at.left + 1 + static_cast<int32_t>(i % 2) * kBadgePitch;
      const int32_t y = at.top + 1 + static_cast<int32_t>(i / 2) * kBadgePitch;
      picture.fill({x, y, x + kBadgeSide, y + kBadgeSide}, kBadgeEdge);
      // The colour is inset by one pixel on each side, so the dark fill beneath stays visible as
      // an outline.
      picture.fill({x + 1, y + 1, x + kBadgeSide - 1, y + kBadgeSide - 1}, kBadgeColors[i]);
    }
  }
}

std::string roomSummary(const TRoom& room) {
  const std::array<bool, 4> has = holds(room);
  std::string text;
  // The separator goes in only before a second or later part, so the line never begins with it.
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += sj("／");
    text += part;
  };
  if (has[0]) add(sj("罠:") + nameIn(trap_table, room.trap));
  if (has[1]) add(sj("箱:") + nameIn(box_table, room.box));
  if (has[2]) add(sj("宝:") + nameIn(item_table, room.treasure));
  if (has[3]) add(sj("魔物:") + roomMonster(room)->name);
  return text.empty() ? sj("空き部屋") : text;
}
