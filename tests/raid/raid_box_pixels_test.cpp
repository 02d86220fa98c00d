// The raid's message box drawn from the built game's pictures: every line of a message on
// screen, and the figures of its little scene standing where they should.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/anim_strip.h"
#include "gfx/blend.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "platform/data_files.h"
#include "raid/raid_message.h"
#include "raid/raid_panel.h"
#include "raid/raid_screen_draw.h"
#include "raid/raid_view.h"
#include "support/town_fixture.h"

namespace {

constexpr TColor kGrey{128, 128, 128};
constexpr int32_t kFigureY = 260;

class RaidBoxPixelsTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    const std::string pic3 = base_folder + kPic3Pack;
    for (int32_t k = 0; k < static_cast<int32_t>(anim_strips.size()); ++k)
      ASSERT_TRUE(bm_animLoad(anim_strips[static_cast<size_t>(k)], 60, 90, 16 + k, pic3));
    ASSERT_TRUE(bm_picLoad(pic3, 15, raid_panel_picture));
    for (const TAnimStrip& s : anim_strips) ASSERT_FALSE(s.sheet.empty());
    back_picture.fill({0, 0, back_picture.width(), back_picture.height()}, {20, 60, 20});
  }
  void TearDown() override {
    for (TAnimStrip& s : anim_strips) bm_animFree(s);
    raid_panel_picture = TPicture();
    TownTest::TearDown();
  }

  // The stage as the box shows it before any figure: the panel picture in its place.
  static TPicture emptyStage() {
    TPicture p = back_picture;
    p.copyRect(kRaidStage, raid_panel_picture,
               {0, 0, raid_panel_picture.width(), raid_panel_picture.height()});
    return p;
  }
  // A frame of a strip laid on a picture at (x, y), as the strips lay it.
  static void layFrame(TPicture& p, int32_t strip, int32_t column, int32_t row, int32_t x) {
    TAnimStrip s = anim_strips[static_cast<size_t>(strip)];
    ASSERT_TRUE(bm_animFrame(s, column, row));
    bm_blendDraw(s.frame, p, {x, kFigureY, x + 60, kFigureY + 90}, true, 100);
  }
  static int32_t differing(const TPicture& a, const TPicture& b, TRect r) {
    int32_t n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    return n;
  }
  // Calls `look` at every wait of the drawing that follows.
  void watch(std::function<void()> look) {
    hp->setSleepHook([look = std::move(look)](uint32_t) { look(); });
  }
};

// The black ink of a band of rows of the message strip.
int32_t inkIn(const TPicture& p, int32_t top, int32_t bottom) {
  int32_t n = 0;
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = kRaidMessageText.left; x < kRaidMessageText.right; ++x)
      n += p.pixel(x, y) == kBlack ? 1 : 0;
  return n;
}

// The ink of one line drawn alone with room to spare: what the strip must show of it, uncut.
int32_t inkOfLine(const std::string& line) {
  TPicture p(kRaidMessageText.width(), 60);
  p.fill({0, 0, p.width(), p.height()}, kGrey);
  TFont font = p.font;
  font.size = 10;
  font.color = kWhite;
  bm_edgeTextDraw(line, {0, 0, p.width(), p.height()}, p, font, kBlack);
  int32_t n = 0;
  for (int32_t y = 0; y < p.height(); ++y)
    for (int32_t x = 0; x < p.width(); ++x) n += p.pixel(x, y) == kBlack ? 1 : 0;
  return n;
}

// Every line of the text shows in full on the strip: line k in its own band of 15 rows.
void expectAllLines(const TPicture& p, const std::string& text, const std::string& what) {
  size_t start = 0;
  for (int32_t k = 0; start <= text.size(); ++k) {
    size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const int32_t top = kRaidMessageText.top + 5 + 15 * k;
    EXPECT_LT(top + 13, kRaidMiddleBox.bottom) << what << ": line " << k << " leaves the box";
    EXPECT_EQ(inkIn(p, top - 1, top + 15), inkOfLine(line)) << what << ": line " << k;
    start = end + 1;
  }
}

TEST_F(RaidBoxPixelsTest, EveryLineOfAnEventMessageShows) {
  struct TCase {
    const char* what;
    int32_t kind;
    const char* text;
  };
  const TCase cases[] = {
      {"a trap went off", kRaidTrapHit,
       "<トラップ成功！！>\rぬすっとに12のダメージを与えた！\r残り発動回数：2回"},
      {"a trap failed", kRaidTrapFailed,
       "<トラップ失敗・・・>\r何も起きなかった・・・\r残り発動回数：0回"},
      {"a treasure found", kRaidFound, "ぬすっとは宝を発見した！！。\r\r銀の杯を取られた・・・"},
  };
  for (const TCase& c : cases) {
    ASSERT_TRUE(raidMessage(back_picture, sj(c.text), c.kind, kVisitorThief, 12, true, true))
        << c.what;
    expectAllLines(back_picture, sj(c.text), c.what);
  }
}

TEST_F(RaidBoxPixelsTest, BothPartsOfABoxTrapMessageShowEveryLine) {
  const std::string found = sj("ぬすっとは宝を発見した！！。\r\r銀の杯を取られた・・・");
  const std::string trap = sj("木箱のトラップが発動した。\r\rぬすっとは9のダメージを受けた。");
  // The strip as it is held on screen while the raid waits with the finding.
  TPicture first(back_picture.width(), back_picture.height());
  first.fill({0, 0, first.width(), first.height()}, kGrey);
  bool held = false;
  watch([&] {
    if (inkIn(back_picture, kRaidMessageText.top, kRaidMessageText.bottom) == 0) return;
    first.copyRect(kRaidMessageText, back_picture, kRaidMessageText);
    held = true;
  });
  ASSERT_TRUE(raidMessage(back_picture, found + "???" + trap, kRaidBoxTrap, kVisitorThief, 9,
                          true, true));
  hp->setSleepHook({});
  ASSERT_TRUE(held) << "the finding was never held on screen";
  expectAllLines(first, found, "the finding");
  expectAllLines(back_picture, trap, "the box's trap");
  // The trap's part replaces the finding: nothing of the first part's last line is left.
  EXPECT_EQ(inkIn(back_picture, kRaidMessageText.top, kRaidMessageText.bottom),
            inkOfLine(sj("木箱のトラップが発動した。")) +
                inkOfLine(sj("ぬすっとは9のダメージを受けた。")));
}

// A figure laid on stays through the whole scene, in front of or behind what walks over it.
// `expected` is the laid figure on the empty stage; wherever the walker's frame is transparent
// or it stands elsewhere, the screen must show exactly that.
void expectStandsThrough(const TPicture& expected, TRect spot, const TAnimStrip& walker,
                         int32_t& frames, int32_t& lost) {
  ++frames;
  for (int32_t y = spot.top; y < spot.bottom; ++y)
    for (int32_t x = spot.left; x < spot.right; ++x) {
      const TRect& w = walker.pos;
      const bool covered = walker.drawn && x >= w.left && x < w.right && y >= w.top &&
                           y < w.bottom && walker.frame.pixel(x - w.left, y - w.top) != kWhite;
      if (!covered && back_picture.pixel(x, y) != expected.pixel(x, y)) ++lost;
    }
}

TEST_F(RaidBoxPixelsTest, TheClosedBoxStaysWhileTheVisitorWalksPast) {
  TPicture expected = emptyStage();
  layFrame(expected, 0, 4, 0, 240);
  const TRect box{240, kFigureY, 300, kFigureY + 90};
  ASSERT_GT(differing(expected, emptyStage(), box), 100) << "the sheet has no closed box";
  const TAnimStrip& walker = anim_strips[static_cast<size_t>(visitorStrip(kVisitorThief))];
  int32_t frames = 0, lost = 0;
  watch([&] { expectStandsThrough(expected, box, walker, frames, lost); });
  ASSERT_TRUE(raidAnimation(back_picture, 1, kVisitorThief, 0, 2));
  hp->setSleepHook({});
  EXPECT_GE(frames, 20);
  EXPECT_EQ(lost, 0) << "pixels of the box gone while the visitor walked past";
  // The visitor ends beyond the box, which stands whole.
  EXPECT_EQ(walker.pos.left, 115);
  EXPECT_EQ(differing(back_picture, expected, box), 0);
}

TEST_F(RaidBoxPixelsTest, TheStruckFigureStandsAndLeavesNoCopyWhenItRecoils) {
  struct TCase {
    const char* what;
    int32_t mode, struck_strip, striker_strip, struck_x, recoil_x;
  };
  const int32_t thief = visitorStrip(kVisitorThief);
  const TCase cases[] = {
      {"the visitor strikes", 2, 1, thief, 115, 85},
      {"the monster strikes", 3, thief, 1, 365, 395},
  };
  for (const TCase& c : cases) {
    back_picture.fill({0, 0, back_picture.width(), back_picture.height()}, {20, 60, 20});
    TPicture expected = emptyStage();
    layFrame(expected, c.struck_strip, 0, 0, c.struck_x);
    const TRect spot{c.struck_x, kFigureY, c.struck_x + 60, kFigureY + 90};
    const TAnimStrip& striker = anim_strips[static_cast<size_t>(c.striker_strip)];
    const TAnimStrip& struck = anim_strips[static_cast<size_t>(c.struck_strip)];
    TAnimStrip standing = struck;
    ASSERT_TRUE(bm_animFrame(standing, 0, 0));
    int32_t frames = 0, lost = 0;
    // Until the struck figure recoils, it stands where it was laid.
    watch([&] {
      if (struck.pos.left == c.struck_x && struck.frame.bytes() == standing.frame.bytes())
        expectStandsThrough(expected, spot, striker, frames, lost);
    });
    ASSERT_TRUE(raidAnimation(back_picture, c.mode, kVisitorThief, 5, 0)) << c.what;
    hp->setSleepHook({});
    EXPECT_GE(frames, 20) << c.what;
    EXPECT_EQ(lost, 0) << c.what;
    // After the recoil the old place shows the empty stage wherever the figure no longer is.
    EXPECT_EQ(struck.pos.left, c.recoil_x) << c.what;
    const TRect left_behind = c.recoil_x < c.struck_x
                                  ? TRect{c.recoil_x + 60, kFigureY, c.struck_x + 60, kFigureY + 90}
                                  : TRect{c.struck_x, kFigureY, c.recoil_x, kFigureY + 90};
    EXPECT_EQ(differing(back_picture, emptyStage(), left_behind), 0)
        << c.what << ": a copy of the figure stays where it stood";
  }
}

}  // namespace
