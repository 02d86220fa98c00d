#pragma once
// What each story stage opens: the ruins and capture grounds listed, the goods the trader
// offers and the room kinds the mentor teaches. The screens and the table checks share these.
#include <array>
#include <cstdint>

// Lowest stage at which ruin (capture ground) i is listed, besides its min_reputation.
inline constexpr std::array<int32_t, 10> kRuinStage = {0, 4, 6, 7, 7, 11, 11, 14, 14, 15};
inline constexpr std::array<int32_t, 10> kCaptureStage = {0, 4, 4, 7, 7, 11, 11, 14, 14, 15};

// The trader's catalog: from first_stage on, kinds 0..last_* are offered.
struct TCatalogBand {
  int32_t first_stage;
  int32_t last_box;
  int32_t last_trap;
  int32_t last_item;
};
inline constexpr std::array<TCatalogBand, 5> kCatalogBands = {{
    {0, 3, 2, 1},
    {5, 7, 6, 3},
    {9, 11, 10, 5},
    {12, 15, 16, 7},
    {15, 19, 19, 9},
}};

constexpr const TCatalogBand& catalogBand(int32_t stage) {
  size_t i = 0;
  while (i + 1 < kCatalogBands.size() && stage >= kCatalogBands[i + 1].first_stage) ++i;
  return kCatalogBands[i];
}

// Highest room kind that the mentor teaches at a stage.
constexpr int32_t mentorHighestKind(int32_t stage) {
  if (stage <= 4) return 2;
  if (stage <= 8) return 4;
  if (stage <= 11) return 6;
  if (stage <= 14) return 8;
  return 9;
}

// Story treasures: the one party 31 carries off at stage 7, and the light stone that ruin 9
// asks for.
inline constexpr int32_t kStoryTreasure = 13;
inline constexpr int32_t kLightStone = 18;
inline constexpr int32_t kLastRuin = 9;
