/*
 * Finds the place for the raid banner by trying boxes on a coarse grid over the map area and
 * adding up how much of the rooms each would hide. raidBannerBox gathers the room rectangles
 * afresh on each call and leaves the choice to bannerPlace.
 */
#include "raid/raid_banner_place.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "gfx/layout.h"
#include "platform/look_setting.h"

namespace {
constexpr int32_t kStep = 5;

// Both spans must be positive: for boxes apart in both directions, spans of -3 and -4 would
// otherwise multiply to a cover of 12.
int64_t overlap(TRect a, TRect b) {
  const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

TRect bannerPlace(std::span<const TRect> rooms) {
  const int32_t w = kRaidPictureBox.width(), h = kRaidPictureBox.height();
  TRect best = kRaidPictureBox;
  // A cover of -1 means nothing tried yet, so the first box is taken; if none fits the area, the
  // fixed box stays.
  int64_t best_cover = -1, best_distance = 0;
  for (int32_t top = kFloorMapArea.top; top + h <= kFloorMapArea.bottom; top += kStep)
    for (int32_t left = kFloorMapArea.left; left + w <= kFloorMapArea.right; left += kStep) {
      const TRect box{left, top, left + w, top + h};
      int64_t cover = 0;
      for (const TRect& r : rooms) cover += overlap(box, r);
      const int64_t distance = std::abs(left - kRaidPictureBox.left) +
                               std::abs(top - kRaidPictureBox.top);
      // Strict comparisons leave a full tie with the earlier box, the upper one and then the left
      // one.
      if (best_cover < 0 || cover < best_cover ||
          (cover == best_cover && distance < best_distance)) {
        best = box;
        best_cover = cover;
        best_distance = distance;
      }
    }
  return best;
}

TRect raidBannerBox() {
  if (classicLook()) return kRaidPictureBox;
  std::vector<TRect> rooms;
  for (int32_t s = 0; s < kRoomsPerFloor; ++s)
    if (const TRect r = roomScreenRect(s); r.width() > 0) rooms.push_back(r);
  return bannerPlace(rooms);
}
