/*
 * Draws the card of one monster from a paged list. monsterCardIndex turns the entry into a roster
 * index using the shared list_page, drawMonsterCard picks the live roster record or the spare
 * kind's table record, and the block functions supply the texts with their fonts and areas.
 */
#include "screens/monster_card.h"

#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "screens/catalog_list.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

constexpr TColor kGaugeGround{128, 128, 128};
constexpr TColor kHpRed{255, 0, 0};
constexpr TColor kSpGreen{0, 128, 0};

std::string num(int64_t v) { return std::to_string(v); }

}  // namespace

int32_t monsterCardIndex(int32_t entry, bool waiting_only) {
  const int32_t d = list_page * kPageSize + entry;
  if (d < 0) return -1;
  // Not checked against hut.count: the caller takes an index past the roster as the spare kind.
  if (!waiting_only) return d;
  // Counts unplaced monsters until the one numbered d. With placed flags 1, 0, 1, 0 and d = 1,
  // slots 0 and 2 are skipped and slot 3 is returned.
  int32_t waiting = 0;
  for (int32_t i = 0; i < hut.count && i < kRosterSlots; ++i) {
    if (hut.placed[static_cast<size_t>(i)] != 0) continue;
    if (waiting == d) return i;
    ++waiting;
  }
  return -1;
}

std::string monsterCardText(const TMonsterData& m, const std::string& status) {
  return m.name + status + "\r" + sj("ＬＶ：") + num(m.level) + "\r" + sj("ＨＰ：") + num(m.hp) +
         "/" + num(m.hp_max) + "\r" + sj("ＳＰ：") + num(m.sp) + "/" + num(m.sp_max) + "\r" +
         sj("攻撃力：") + num(m.attack) + "pt\r" + sj("防御力：") + num(m.defence) + "pt\r" +
         sj("素早さ：") + num(m.speed) + "pt\r" + sj("経験値：") + num(m.exp) + "pt\r" +
         sj("体格：") + num(m.size) + sj("マス") + "\r" + sj("友情度：") + num(m.friendship) +
         "\r" + sj("一月のエサ代：") + num(m.feed);
}

TTextBlock monsterCardBlock(const TMonsterData& m, const std::string& status) {
  TTextBlock b{monsterCardText(m, status),
               kMonsterCardText,
               TFont{},
               true,
               {kMonsterHpGauge, kMonsterSpGauge}};
  b.font.size = 15;
  b.font.bold = true;
  b.font.color = kWhite;
  return b;
}

TTextBlock monsterCardDescription(const TMonsterData& m) {
  // Only the font is taken from the card block, so an empty status will do.
  return {m.description, kMessagePanel, monsterCardBlock(m, "").font, false, {}};
}

void drawMonsterCard(TPicture& picture, const TPicture& base, int32_t entry, bool waiting_only,
                     int32_t spare_kind) {
  picture.copyRect(kCentralPanel, base, kCentralPanel);
  picture.fill(kMessagePanel, kBlack);
  // The old card is already wiped at this point, so leaving the entries clears the panel.
  if (entry < 0 || entry > 5) return;
  const int32_t index = monsterCardIndex(entry, waiting_only);
  if (index < 0) return;

  const bool spare = index >= hut.count;
  if (spare && (spare_kind < 0 || static_cast<size_t>(spare_kind) >= monster_table.size())) return;
  const TMonsterData& m = spare ? monster_table[static_cast<size_t>(spare_kind)]
                                : hut.monsters[static_cast<size_t>(index)];
  std::string status;
  if (!waiting_only) {
    // The spare test must come first, because a spare's index lies past the owned monsters.
    const bool placed = !spare && hut.placed[static_cast<size_t>(index)] != 0;
    status = sj(placed ? "　：▼配置中" : "　：▼待機中");
  }

  picture.fill(kMonsterFrame, kBlack);
  drawPackPicture(base_folder + kPicMonsPack, m.picture, picture, 262, 40);

  const TTextBlock card = monsterCardBlock(m, status);
  picture.font = card.font;
  int32_t hp = m.hp, sp = m.sp;  // the gauge clamps its value in place
  bm_gaugeDraw(picture, hp, m.hp_max, kMonsterHpGauge, kGaugeGround, kHpRed);
  bm_gaugeDraw(picture, sp, m.sp_max, kMonsterSpGauge, kGaugeGround, kSpGreen);
  drawTextBlock(picture, card);
  drawTextBlock(picture, monsterCardDescription(m));
  // The picture keeps its font after this call, so bold is taken off again for whatever is drawn
  // with it next.
  picture.font.bold = false;
}
