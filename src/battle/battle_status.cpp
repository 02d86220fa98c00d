/*
 * Draws the live hero's HP and SP gauges first, then the edged labels over them.
 */
#include "battle/battle_status.h"

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "state/game_state.h"
#include "state/value_limits.h"
#include "text/cp932.h"

namespace {
constexpr TColor kGaugeGround{128, 128, 128};
constexpr TColor kHpRed{255, 0, 0};
constexpr TColor kSpGreen{0, 128, 0};
}  // namespace

void drawBattleStatus(TPicture& picture) {
  // The sum is made in 64 bits because two large 32-bit values could overflow before heldToInt32
  // brings the total back into range.
  bm_gaugeDraw(picture, hero.hp, heldToInt32(int64_t{hero.hp_max} + hero.hp_bonus), kBattleHpGauge,
               kGaugeGround, kHpRed);
  bm_gaugeDraw(picture, hero.sp, heldToInt32(int64_t{hero.sp_max} + hero.sp_bonus), kBattleSpGauge,
               kGaugeGround, kSpGreen);
  TFont font;
  font.size = 15;
  font.color = kWhite;
  bm_edgeTextDraw(sj("ロスカル・ノア\rHP\rSP"), kBattleStatusText, picture, font, kBlack);
}
