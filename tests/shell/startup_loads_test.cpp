// The pictures the start-up step takes from "\data\pic3.dat".
#include <gtest/gtest.h>

#include "gfx/anim_strip.h"
#include "pack/pack_format.h"
#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "raid/raid_panel.h"
#include "shell_fixture.h"
#include "sound/tnoty.h"

namespace {

// A BMP of one colour.
std::vector<uint8_t> bmpOf(int32_t w, int32_t h, TColor c) {
  std::vector<uint8_t> rgb;
  for (int32_t i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  return encodeBmp24(w, h, rgb);
}

using StartupLoadsTest = ShellTest;

TEST_F(StartupLoadsTest, RaidPanelIsPicture15AndTheStripsPictures16To20) {
  std::vector<TPackEntry> entries;
  // Twenty-one entries reach exactly picture 20. The 2 by 2 fillers make a load from a wrong index
  // show up in the size checks.
  for (int i = 0; i < 21; ++i)
    entries.push_back({"p" + std::to_string(i) + ".bmp", bmpOf(2, 2, {10, 20, 30})});
  entries[15].data = bmpOf(5, 3, {200, 100, 50});
  // Widths run from 121 to 125, so two strips in the wrong order would be noticed, while the frame
  // size must stay 60 by 90 for all five.
  for (int k = 0; k < 5; ++k) entries[16 + k].data = bmpOf(121 + k, 91, {1, 2, 3});
  std::vector<uint8_t> pack;
  std::string error;
  ASSERT_TRUE(buildPack(entries, pack, error)) << error;
  ASSERT_TRUE(writeFileAtomic(game.file("data/pic3.dat"), pack));

  ASSERT_TRUE(FormCreate());
  EXPECT_TRUE(hp->messages().empty());
  EXPECT_EQ(raid_panel_picture.width(), 5);
  EXPECT_EQ(raid_panel_picture.height(), 3);
  // The last pixel of the 5 by 3 picture, at its right and bottom edge.
  EXPECT_EQ(raid_panel_picture.pixel(4, 2), (TColor{200, 100, 50}));
  for (int k = 0; k < 5; ++k) {
    const TAnimStrip& s = anim_strips[static_cast<size_t>(k)];
    EXPECT_EQ(s.sheet.width(), 121 + k) << k;
    EXPECT_EQ(s.frame_w, 60);
    EXPECT_EQ(s.frame_h, 90);
  }

  FormClose();
  for (const TAnimStrip& s : anim_strips) EXPECT_TRUE(s.sheet.empty());
}

TEST_F(StartupLoadsTest, AMissingPackIsReportedAndStartUpGoesOn) {
  // The fixture's folder has the tables but no picture pack. Unlike a missing table, this shows a
  // message and leaves the panel empty, and the later steps still run.
  EXPECT_TRUE(FormCreate());
  EXPECT_TRUE(startup_complete);
  EXPECT_FALSE(hp->messages().empty());
  EXPECT_TRUE(raid_panel_picture.empty());
  EXPECT_NE(sound_player, nullptr);
}

}  // namespace
