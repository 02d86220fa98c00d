// The enhanced look's banner stands where it covers no room of the floor shown.
#include "raid/raid_banner_place.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/layout.h"

namespace {

bool overlaps(TRect a, TRect b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(BannerPlace, KeepsItsFixedBoxWhenNoRoomIsUnderIt) {
  const std::vector<TRect> rooms{{21, 21, 95, 95}, {300, 300, 400, 400}};
  EXPECT_EQ(bannerPlace(rooms), kRaidPictureBox);
}

TEST(BannerPlace, MovesOffTheRoomsBesideTheEntrance) {
  // The entrance and a room right under the fixed box, another lower down.
  const std::vector<TRect> rooms{{21, 21, 95, 95}, {121, 46, 270, 195}, {221, 321, 370, 470}};
  const TRect box = bannerPlace(rooms);
  EXPECT_EQ(box.width(), kRaidPictureBox.width());
  EXPECT_EQ(box.height(), kRaidPictureBox.height());
  EXPECT_GE(box.left, kFloorMapArea.left);
  EXPECT_LE(box.right, kFloorMapArea.right);
  EXPECT_GE(box.top, kFloorMapArea.top);
  EXPECT_LE(box.bottom, kFloorMapArea.bottom);
  for (const TRect& r : rooms) EXPECT_FALSE(overlaps(box, r)) << r.left << "," << r.top;
}

TEST(BannerPlace, AFullFloorGetsTheLeastCoveredPlace) {
  // Rooms everywhere but a strip at the bottom that holds the banner whole.
  const std::vector<TRect> rooms{{15, 15, 525, 400}};
  const TRect box = bannerPlace(rooms);
  EXPECT_GE(box.top, 400);
}

}  // namespace
