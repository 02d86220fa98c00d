/*
 * Paints the monster's name and HP in a framed box and the hero's loss as an edged red number,
 * straight onto the caller's picture, keeping no state between calls.
 */
#include "battle/battle_enemy_status.h"

#include <algorithm>
#include <string>

#include "gfx/layout.h"
#include "gfx/text_draw.h"
#include "gfx/tint.h"
#include "text/cp932.h"

namespace {
constexpr TColor kGaugeGround{70, 70, 70};
constexpr TColor kEnemyRed{220, 40, 40};
constexpr TColor kLossRed{255, 60, 60};
constexpr TColor kLightText{250, 250, 250};
}  // namespace

void drawEnemyStatus(TPicture& picture, const TMonsterData& monster) {
  fillFramed(picture, kBattleEnemyBox, kPanelFrame, kPanelDark);
  TFont font;
  font.size = 12;
  font.color = kLightText;
  // std::clamp needs an upper bound no lower than 0, hence the inner max; at -5 of 40 the text
  // reads 0/40.
  const int32_t hp = std::clamp(monster.hp, 0, std::max(0, monster.hp_max));
  const std::string line =
      monster.name + sj("　HP ") + std::to_string(hp) + "/" + std::to_string(monster.hp_max);
  bm_textDraw(line, kBattleEnemyName, picture, font);
  int32_t shown = hp;  // the gauge clamps its value; the monster's own stays as it is
  // An hp_max of 0 reaches the gauge as 0 out of 1.
  bm_gaugeDraw(picture, shown, std::max(1, monster.hp_max), kBattleEnemyHpGauge, kGaugeGround,
               kEnemyRed);
}

// The sign is simply prefixed, so 12 reads -12 and 0 reads -0.
void drawHeroLoss(TPicture& picture, int32_t damage) {
  TFont font;
  font.size = 20;
  font.bold = true;
  font.color = kLossRed;
  bm_edgeTextDraw("-" + std::to_string(damage),
                  {kBattleHeroLossX, kBattleHeroLossY, kBattleHeroLossX + 80,
                   kBattleHeroLossY + 28},
                  picture, font, kBlack);
}
