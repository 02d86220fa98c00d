#include "dungeon/route_finding.h"

#include <algorithm>

#include "platform/platform.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

void append(TRouteSearch& search, TCell c) {
  // The buffer holds every route the grid allows; the test only guards against a broken grid.
  if (search.n < kRouteBufferCells) search.route[static_cast<size_t>(search.n++)] = c;
}

bool isCorridor(const std::array<uint8_t, kGridCells>& grid, TCell c) {
  return onGrid(c) && grid[static_cast<size_t>(cellIndex(c.column, c.row))] == kCellCorridor;
}

bool northOf(TCell a, TCell of) { return a.column == of.column && a.row == of.row - 1; }
bool westOf(TCell a, TCell of) { return a.row == of.row && a.column == of.column - 1; }
bool eastOf(TCell a, TCell of) { return a.row == of.row && a.column == of.column + 1; }

// Removes route[k+1 .. k+gap] by moving the cells after them down, reading no further than
// route[199]; the last entries that the move does not reach keep their values.
void cut(std::array<TCell, kRouteBufferCells>& r, int32_t k, int32_t gap) {
  for (int32_t j = k; j <= kRouteSmoothCells - 3 - gap; ++j)
    r[static_cast<size_t>(j + 1)] = r[static_cast<size_t>(j + 1 + gap)];
}

// Walked start to goal, each rule cuts a loop that goes round from beside route[k] to the
// cell north of it and down into it, leaving the direct step.
void smooth(std::array<TCell, kRouteBufferCells>& r) {
  auto at = [&r](int32_t i) { return r[static_cast<size_t>(i)]; };
  for (int32_t k = 5; k <= 194; ++k) {
    if (northOf(at(k + 1), at(k)) && westOf(at(k + 3), at(k))) cut(r, k, 2);
    if (northOf(at(k + 1), at(k)) && westOf(at(k + 5), at(k))) cut(r, k, 4);
    if (northOf(at(k + 1), at(k)) && eastOf(at(k + 3), at(k))) cut(r, k, 2);
  }
}

}  // namespace

TCell routeStep(TRouteSearch& search, TCell p, TCell goal) {
  if (!onGrid(p)) return kNoCell;
  if (p == goal) {
    append(search, goal);
    return goal;
  }
  static constexpr std::array<TCell, 4> kOrder{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  for (const TCell step : kOrder) {
    const TCell x{p.column + step.column, p.row + step.row};
    if (!isCorridor(*search.grid, x)) continue;
    uint8_t& mark = search.open[static_cast<size_t>(cellIndex(x.column, x.row))];
    if (mark != 1) continue;
    mark = 0;
    if (routeStep(search, x, goal) != kNoCell) {
      append(search, p);
      return p;
    }
  }
  return kNoCell;
}

std::string routeFailureText(TRouteFailure failure) {
  switch (failure) {
    case TRouteFailure::kNotOnCorridor:
      return sj("ポイントが道の上にありません");
    case TRouteFailure::kUnreachable:
      return sj("目的地に到達できませんでした。");
    case TRouteFailure::kNone:
      break;
  }
  return {};
}

TRouteFailure searchRoute(const TDungeon& d, int32_t floor, TCell a, TCell b,
                          std::span<TCell> out) {
  if (floor < 0 || floor >= kFloors) return TRouteFailure::kNotOnCorridor;
  const auto& grid = d.grid[static_cast<size_t>(floor)];
  if (!isCorridor(grid, a) || !isCorridor(grid, b)) return TRouteFailure::kNotOnCorridor;
  std::fill(out.begin(), out.end(), kNoCell);

  TRouteSearch search;
  search.route.fill(kNoCell);
  search.grid = &grid;
  for (size_t i = 0; i < grid.size(); ++i) search.open[i] = grid[i] == kCellCorridor ? 1 : 0;
  if (routeStep(search, a, b) == kNoCell) return TRouteFailure::kUnreachable;

  smooth(search.route);
  const auto end = std::find(search.route.begin(), search.route.end(), kNoCell);
  const int32_t n = static_cast<int32_t>(end - search.route.begin());
  const int32_t fits = std::min(n, static_cast<int32_t>(out.size()));
  for (int32_t i = 0; i < fits; ++i)
    out[static_cast<size_t>(i)] = search.route[static_cast<size_t>(n - 1 - i)];
  return TRouteFailure::kNone;
}

bool findRoute(TCell a, TCell b, std::span<TCell> out) {
  const TRouteFailure failure = searchRoute(dungeon, currentFloor(), a, b, out);
  if (failure == TRouteFailure::kNone) return true;
  showMessage(routeFailureText(failure));
  return false;
}
