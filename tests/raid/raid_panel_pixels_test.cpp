// The raid's side panel drawn: every figure on the visitor cards and in the room box reads as
// it would without the gauges, and the gauges still show on their rows.
#include <gtest/gtest.h>

#include <string>

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "raid/raid_fixture.h"
#include "raid/raid_screen_draw.h"
#include "raid/raid_state.h"
#include "support/town_fixture.h"

namespace {

constexpr TColor kCardGround = kBlack;
constexpr TColor kRoomGround{50, 50, 50};

class RaidPanelPixelsTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    smallDungeon();
    back_picture.fill({0, 0, back_picture.width(), back_picture.height()}, {130, 130, 130});
  }
};

TRect down(TRect r, int32_t dy) { return {r.left, r.top + dy, r.right, r.bottom + dy}; }

bool isGaugeColour(TColor c) {
  return c == TColor{128, 128, 128} || c == TColor{255, 0, 0} || c == TColor{0, 128, 0};
}

// The two lines of figures drawn alone where the panel draws them (after `skip` lines), in the
// panel's font and colour, on the area's ground.
TPicture figuresAlone(TRect area, TColor ground, int32_t skip, const std::string& figures,
                      TColor colour) {
  TPicture p(back_picture.width(), back_picture.height());
  p.fill(area, ground);
  TFont font = p.font;
  font.size = 14;
  font.color = colour;
  bm_edgeTextDraw(std::string(static_cast<size_t>(skip), '\r') + figures, area, p, font, kWhite);
  return p;
}

// On the gauge's rows, as far as the figures reach and a little beyond, the panel shows the
// figures exactly as they are drawn alone; the gauge itself still reaches its right end with
// at least 20 pixels.
void expectFiguresClear(const TPicture& alone, TRect area, TColor ground, TRect gauge,
                        const std::string& what) {
  int32_t reach = area.left;
  for (int32_t y = area.top; y < area.bottom; ++y)
    for (int32_t x = area.left; x < area.right; ++x)
      if (alone.pixel(x, y) != ground && y >= gauge.top - 12 && y < gauge.bottom + 6)
        reach = std::max(reach, x + 1);
  int32_t disturbed = 0;
  for (int32_t y = gauge.top; y < gauge.bottom; ++y)
    for (int32_t x = area.left; x < reach + 2; ++x)
      disturbed += back_picture.pixel(x, y) == alone.pixel(x, y) ? 0 : 1;
  EXPECT_EQ(disturbed, 0) << what << ": the gauge runs through the figures";
  for (int32_t y = gauge.top; y < gauge.bottom; ++y)
    for (int32_t x = gauge.right - 20; x < gauge.right; ++x)
      ASSERT_TRUE(isGaugeColour(back_picture.pixel(x, y))) << what << " at " << x << "," << y;
}

TEST_F(RaidPanelPixelsTest, TheFiguresOfEveryCardStayClearOfTheGauges) {
  struct TCase {
    const char* name;
    uint8_t kind;
    int32_t hp, hp_max, sp, sp_max;
    TColor colour;
  };
  const TCase cards[] = {
      {"ぬすっと", kVisitorThief, 60, 120, 45, 45, kBlack},
      {"グリーンスライム", kVisitorMonster, 12, 12, 0, 30, {0, 0, 255}},
      {"勇者", kVisitorAdventurer, 0, 460, 7, 999, {255, 0, 0}},
      {"旅の人", 3, 460, 460, 999, 999, kBlack},
  };
  // Three cards to a panel: the fourth case takes the first card of a second drawing.
  for (int32_t first = 0; first < 4; first += 3) {
    TRaidState s;
    s.party.members.fill(-1);
    for (int32_t i = 0; i < 3 && first + i < 4; ++i) {
      const TCase& c = cards[first + i];
      TVisitorData& v = visitor_table[static_cast<size_t>(i)];
      v = visitor(c.name, c.kind, c.hp_max, c.sp_max);
      v.hp = c.hp;
      v.sp = c.sp;
      s.party.members[static_cast<size_t>(i)] = i;
    }
    drawRaidPanel(back_picture, 0, 1, s);
    for (int32_t i = 0; i < 3 && first + i < 4; ++i) {
      const TCase& c = cards[first + i];
      const TRect card = down(kRaidCard, kRaidCardPitch * i);
      const std::string figures = "HP: " + std::to_string(c.hp) + "/" + std::to_string(c.hp_max) +
                                  "\rSP: " + std::to_string(c.sp) + "/" + std::to_string(c.sp_max);
      const TPicture alone = figuresAlone(card, kCardGround, 1, figures, c.colour);
      const std::string what = std::string(c.name) + " " + figures;
      expectFiguresClear(alone, card, kCardGround, down(kRaidCardHpGauge, kRaidCardPitch * i),
                         what + " (HP)");
      expectFiguresClear(alone, card, kCardGround, down(kRaidCardSpGauge, kRaidCardPitch * i),
                         what + " (SP)");
    }
  }
}

TEST_F(RaidPanelPixelsTest, TheRoomsMonsterFiguresStayClearOfItsGauges) {
  TRaidState s;
  s.party.members.fill(-1);
  TRoom& room = roomOf(dungeon, 0, 1);
  room.monster = 0;
  TMonsterData& m = hut.monsters[0];
  m.name = sj("ポヨン");
  for (const auto& [hp, hp_max, sp, sp_max] :
       {std::array{20, 30, 3, 5}, std::array{999, 999, 0, 999}}) {
    m.hp = hp;
    m.hp_max = hp_max;
    m.sp = sp;
    m.sp_max = sp_max;
    drawRaidPanel(back_picture, 0, 1, s);
    const std::string figures = "HP:" + std::to_string(hp) + "/" + std::to_string(hp_max) +
                                "\rSP:" + std::to_string(sp) + "/" + std::to_string(sp_max);
    const TPicture alone = figuresAlone(kRaidRoomBox, kRoomGround, 3, figures, kBlack);
    expectFiguresClear(alone, kRaidRoomBox, kRoomGround, kRaidRoomHpGauge, figures + " (HP)");
    expectFiguresClear(alone, kRaidRoomBox, kRoomGround, kRaidRoomSpGauge, figures + " (SP)");
  }
}

}  // namespace
