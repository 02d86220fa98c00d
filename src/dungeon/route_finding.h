#pragma once
// The corridor part of a party's walk from one room's door to a linked room's door: a
// depth-first search over the corridor cells of the current floor, with a few corner loops
// smoothed out of it.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "dungeon/floor_model.h"

// Cells of the search's own route buffer. A route is written goal first; the smoothing works on
// the first 201 cells, the rest is room for the longest route a floor can hold (every corridor
// cell once, and the start once more).
inline constexpr int32_t kRouteSmoothCells = 201;
inline constexpr int32_t kRouteBufferCells = kGridCells + 1;

struct TRouteSearch {
  std::array<TCell, kRouteBufferCells> route;
  int32_t n = 0;
  std::array<uint8_t, kGridCells> open{};  // 1: a corridor cell the search has not entered
  const std::array<uint8_t, kGridCells>* grid = nullptr;
};

// P when the goal can be reached from P (and the route from P to the goal has been appended to
// the search's route, goal first), else (-1, -1).
TCell routeStep(TRouteSearch& search, TCell p, TCell goal);

enum class TRouteFailure { kNone, kNotOnCorridor, kUnreachable };
// The message box text of a failure (CP932); empty for kNone.
std::string routeFailureText(TRouteFailure failure);

// The route from a to b on the current floor into out (out.size() = count + 1 cells), start
// first, (-1, -1) after it. No message box: the caller reports the failure. Not a corridor
// cell: out is untouched. Unreachable: out is all (-1, -1). A route longer than out is cut
// after its first out.size() cells, so the walk begins at the start door as always.
TRouteFailure searchRoute(const TDungeon& d, int32_t floor, TCell a, TCell b, std::span<TCell> out);

// searchRoute on the live dungeon's current floor, with the failure's modal message box.
// True when out holds a route.
bool findRoute(TCell a, TCell b, std::span<TCell> out);
