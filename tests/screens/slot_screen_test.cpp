// The slot screen: a silver panel with three black boxes, each with its slot's text in white;
// the boxes that take a click and what a click picks.
#include "screens/slot_screen.h"

#include <gtest/gtest.h>

#include "gfx/layout.h"
#include "platform/files.h"
#include "state/save_file.h"
#include "state/save_slots.h"
#include "state/state_fixture.h"

namespace {

using SlotScreenTest = StateTest;

int whitePixels(const TPicture& p, TRect r) {
  int n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) n += p.pixel(x, y) == TColor{250, 250, 250};
  return n;
}

TEST(SlotPicked, MapsTheWaitsResult) {
  EXPECT_EQ(slotPicked(998, -1), kSlotCancelled);
  EXPECT_EQ(slotPicked(999, -1), kSlotCancelled);
  EXPECT_EQ(slotPicked(999, 2), 2);
  EXPECT_EQ(slotPicked(999, 3), kSlotNone);
  EXPECT_EQ(slotPicked(0, 1), kSlotNone);
}

// When continuing, an empty slot takes no click; a broken save can be chosen, so that its box
// can say what is wrong.
TEST_F(SlotScreenTest, TheLoadScreenOffersTheSlotsThatHoldAFile) {
  ASSERT_TRUE(saveGame(saveSlotPath(dir(), 1)));
  std::vector<uint8_t> broken = saveImage();
  broken.resize(100);
  ASSERT_TRUE(writeFileAtomic(hostPath(saveSlotPath(dir(), 2)), broken));
  const auto for_loading = slotRects(dir(), true);
  EXPECT_EQ(for_loading[0], (TRect{-1, -1, -1, -1}));
  EXPECT_EQ(for_loading[1], kSlotBoxes[1]);
  EXPECT_EQ(for_loading[2], kSlotBoxes[2]);
  EXPECT_EQ(slotRects(dir(), false), kSlotBoxes);
}

TEST_F(SlotScreenTest, PanelBoxesAndTexts) {
  hero.day = 31;
  hero.level = 7;
  ASSERT_TRUE(saveGame(saveSlotPath(dir(), 2)));

  TPicture picture(792, 616);
  picture.fill({0, 0, 792, 616}, TColor{10, 20, 30});
  drawSlotScreen(picture, dir());

  EXPECT_EQ(picture.pixel(129, 129), (TColor{10, 20, 30}));  // outside the panel
  EXPECT_EQ(picture.pixel(130, 130), (TColor{192, 192, 192}));
  EXPECT_EQ(picture.pixel(661, 409), (TColor{192, 192, 192}));
  EXPECT_EQ(picture.pixel(662, 410), (TColor{10, 20, 30}));
  EXPECT_EQ(picture.pixel(400, 220), (TColor{192, 192, 192}));  // between boxes 0 and 1
  for (const TRect& box : kSlotBoxes) {
    EXPECT_EQ(picture.pixel(box.right - 1, box.bottom - 1), kBlack);
    EXPECT_GT(whitePixels(picture, box), 50);
  }
  // Two lines for the saved game, one for an empty slot.
  auto lower_half = [](TRect b) { return TRect{b.left, b.top + 36, b.right, b.bottom}; };
  EXPECT_EQ(whitePixels(picture, lower_half(kSlotBoxes[0])), 0);
  EXPECT_GT(whitePixels(picture, lower_half(kSlotBoxes[2])), 20);
  EXPECT_EQ(boxes(), 0u);
}

}  // namespace
