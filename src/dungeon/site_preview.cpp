/*
 * Draws the help shown on the map while a new room is being placed. The caller decides beforehand
 * whether the room fits and passes the verdict in; nothing here checks the floor itself. One
 * verdict picks both the tint and the message, so the two cannot disagree.
 */
#include "dungeon/site_preview.h"

#include <algorithm>
#include <array>

#include "dungeon/floor_cells.h"
#include "dungeon/floor_model.h"
#include "gfx/layout.h"
#include "gfx/tint.h"
#include "screens/dungeon_screen.h"
#include "state/data_tables.h"
#include "text/cp932.h"

namespace {
constexpr TColor kGridLine{200, 200, 210};
constexpr int32_t kGridStrength = 30;
constexpr TColor kFitGreen{40, 220, 80};
constexpr TColor kMisfitRed{230, 30, 30};
constexpr int32_t kPreviewStrength = 55;
// Serves both directions, so it has to equal the step between neighbouring floorCellRect cells, or
// the lines would drift into the cells.
constexpr int32_t kCellPitch = 25;
// The gaps between cells: the first runs just left of and above cell 0.
constexpr TRect kGridLines{floorCellRect(0).left - 1, floorCellRect(0).top - 1,
                           floorCellRect(kFloorCells - 1).right + 1,
                           floorCellRect(kFloorCells - 1).bottom + 1};
}  // namespace

std::string misfitText(TRoomMisfit misfit) {
  switch (misfit) {
    case TRoomMisfit::Fits:
      return {};
    case TRoomMisfit::NoKind:
      return sj("ここには作れません。");
    case TRoomMisfit::OffTheEdge:
      return sj("作れません：マップの端からはみ出します。");
    case TRoomMisfit::TooClose:
      return sj("作れません：ほかの部屋や通路に近すぎます。\r（まわりに１マスの岩が要ります）");
  }
  return {};
}

void drawPlacementGrid(TPicture& picture) {
  drawGridLines(picture, kGridLines, kCellPitch, kCellPitch, kGridLine, kGridStrength);
}

void drawSitePreview(TPicture& picture, int32_t kind, int32_t cell, TRoomMisfit misfit) {
  // Both indices are checked before the table and cell lookups below, which rely on them.
  if (cell < 0 || cell >= kGridCells || kind < 0 || kind >= static_cast<int32_t>(kRoomKinds))
    return;
  const TRoomKindData& k = room_kind_table[static_cast<size_t>(kind)];
  const TCell c = cellOf(cell);
  // The far edge is inclusive and stops at the last column: width 4 at column c ends at c + 3. A
  // width of 0 still covers one cell.
  const int32_t right = std::min(kGridSide - 1, c.column + std::max(1, k.width) - 1);
  const int32_t bottom = std::min(kGridSide - 1, c.row + std::max(1, k.height) - 1);
  const TRect& first = cell_bounds[static_cast<size_t>(cell)];
  const TRect& last = cell_bounds[static_cast<size_t>(cellIndex(right, bottom))];
  const bool fits = misfit == TRoomMisfit::Fits;
  tintRect(picture, {first.left, first.top, last.right, last.bottom}, fits ? kFitGreen : kMisfitRed,
           kPreviewStrength);
  const std::array<std::string, 2> lines{
      "", fits ? sj("ここに作れます。\r（左クリックで決定、右クリックで戻る）") : misfitText(misfit)};
  drawDungeonMessage(picture, lines, 1, 0);
}
