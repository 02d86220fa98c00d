// The floor model after every construction change and the raid's walk between two rooms: both
// run between two frames, so each must stay far under a millisecond.
#include <benchmark/benchmark.h>

#include <array>
#include <utility>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_model.h"
#include "dungeon/route_finding.h"
#include "dungeon/walk_path.h"
#include "state/game_state.h"

namespace {

void linkFirstFree(TDungeon& d, int32_t floor, int32_t a, int32_t b) {
  auto side = [](TRoom& r) {
    for (size_t k = 0; k < 4; ++k)
      if (r.links[k] == -1) return k;
    return size_t{4};
  };
  TRoom& ra = roomOf(d, floor, a);
  TRoom& rb = roomOf(d, floor, b);
  const size_t sa = side(ra), sb = side(rb);
  if (sa == 4 || sb == 4) return;
  ra.links[sa] = static_cast<int8_t>(b);
  rb.links[sb] = static_cast<int8_t>(a);
}

// Seven 5 x 5 rooms on every floor, a cell of rock between neighbours, every room linked: a
// chain through all seven and three links across it.
TDungeon fullDungeon() {
  TDungeon d;
  constexpr std::array<std::pair<int32_t, int32_t>, 7> kCorners{
      {{1, 1}, {7, 1}, {13, 1}, {1, 7}, {7, 7}, {13, 7}, {1, 13}}};
  for (int32_t f = 0; f < kFloors; ++f)
    for (int32_t s = 0; s < kRoomsPerFloor; ++s) {
      TRoom& r = roomOf(d, f, s);
      const auto [x, y] = kCorners[static_cast<size_t>(s)];
      r = TRoom{x, y, x + 4, y + 4, 5, 5, {-1, -1, -1, -1}, 255, 255, 0, 255, 255, 255};
    }
  for (int32_t f = 0; f < kFloors; ++f) {
    for (auto [a, b] :
         {std::pair{0, 1}, {1, 2}, {2, 5}, {5, 4}, {4, 3}, {3, 6}, {0, 3}, {1, 4}, {6, 4}})
      linkFirstFree(d, f, a, b);
  }
  rebuildGridOf(d);
  return d;
}

void BM_RebuildThreeFullFloors(benchmark::State& state) {
  TDungeon d = fullDungeon();
  for (auto _ : state) {
    rebuildGridOf(d);
    benchmark::DoNotOptimize(d.grid);
  }
}
BENCHMARK(BM_RebuildThreeFullFloors);

// The linked pair of floor 0 whose walk is longest.
std::pair<int32_t, int32_t> longestWalk(const TDungeon& d) {
  std::pair<int32_t, int32_t> best{0, 1};
  size_t longest = 0;
  for (int32_t a = 0; a < kRoomsPerFloor; ++a)
    for (int8_t b : roomOf(d, 0, a).links) {
      if (b == -1) continue;
      std::array<TCell, kWalkPathCells> path{};
      if (searchRoute(d, 0, doorTo(d, 0, a, b).point, doorTo(d, 0, b, a).point, path) !=
          TRouteFailure::kNone)
        continue;
      size_t n = 0;
      while (n < path.size() && path[n] != kNoCell) ++n;
      if (n > longest) {
        longest = n;
        best = {a, b};
      }
    }
  return best;
}

void BM_RouteAndWalkAcrossAFullFloor(benchmark::State& state) {
  const TDungeon d = fullDungeon();
  const auto [a, b] = longestWalk(d);
  const TCell from = doorTo(d, 0, a, b).point, to = doorTo(d, 0, b, a).point;
  std::array<TCell, kWalkPathCells> path{};
  for (auto _ : state) {
    const TRouteFailure failure = searchRoute(d, 0, from, to, path);
    walkPathOf(d, path, 0, a, b);
    benchmark::DoNotOptimize(failure);
    benchmark::DoNotOptimize(path);
  }
}
BENCHMARK(BM_RouteAndWalkAcrossAFullFloor);

}  // namespace
