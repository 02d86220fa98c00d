/*
 * Paints the raid's background once and its side panel as often as the party or the room changes.
 * drawRaidPanel clears only the card column and the room box, then reads the visitors through the
 * party's slots and the room from the live dungeon. In cards and room box alike the gauges go down
 * first and the text over them, and the measured width of the HP and SP lines decides where the
 * gauges begin.
 */
#include "raid/raid_screen_draw.h"


#include <algorithm>
#include <string>

#include "dungeon/floor_map.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "gfx/text_layout.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "raid/raid_pace_hint.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

constexpr TColor kScreenGrey{130, 130, 130};
constexpr TColor kRoomBoxGrey{50, 50, 50};
constexpr TColor kGaugeBack{128, 128, 128};
constexpr TColor kRed{255, 0, 0};
constexpr TColor kGreen{0, 128, 0};
constexpr TColor kBlue{0, 0, 255};

TRect shifted(TRect r, int32_t dy) { return {r.left, r.top + dy, r.right, r.bottom + dy}; }

void gauge(TPicture& picture, int32_t value, int32_t maximum, TRect rect, TColor fill) {
  bm_gaugeDraw(picture, value, maximum, rect, kGaugeBack, fill);
}

// A gauge keeps its row and its right end, and begins after the figures of the lines it runs
// beside when they reach into it, so that every number stays readable.
TRect besideFigures(TRect gauge, int32_t text_left, const TFont& font,
                    const std::string& hp_line, const std::string& sp_line) {
  constexpr int32_t kGap = 3, kShortest = 20;
  const int32_t reach = std::max(lineInkReach(hp_line, font), lineInkReach(sp_line, font));
  // With text_left 10, a reach of 120 and a gauge from 100 to 200, the gauge begins at 133. A
  // reach of 180 would ask for 193, but the cap of 200 - 20 stops it at 180, so a stub of the
  // gauge remains beside very long figures.
  gauge.left = std::max(gauge.left, std::min(text_left + reach + kGap, gauge.right - kShortest));
  return gauge;
}

std::string figures(const char* label, int32_t value, int32_t maximum) {
  return label + std::to_string(value) + "/" + std::to_string(maximum);
}

// A kind outside the three gets no prefix, so the card shows the bare name.
std::string kindPrefix(int32_t kind) {
  switch (kind) {
    case kVisitorMonster:
      return sj("魔：");
    case kVisitorThief:
      return sj("盗：");
    case kVisitorAdventurer:
      return sj("冒：");
    default:
      return {};
  }
}

void drawCard(TPicture& back, int32_t i, const TVisitorData& v) {
  TFont font = back.font;
  font.size = 14;
  // Lost HP outranks lost SP: a visitor with both at 0 is written in red, not blue.
  font.color = v.hp < 1 ? kRed : v.sp < 1 ? kBlue : kBlack;
  const TRect card = shifted(kRaidCard, kRaidCardPitch * i);
  const std::string hp = figures("HP: ", v.hp, v.hp_max), sp = figures("SP: ", v.sp, v.sp_max);
  const auto beside = [&](TRect g) {
    return besideFigures(shifted(g, kRaidCardPitch * i), card.left, font, hp, sp);
  };
  // The bonus counts in the gauge's maximum but not in the printed one: hp_max 20 with hp_bonus 5
  // prints "/20" and hands 25 to the gauge.
  gauge(back, v.hp, v.hp_max + v.hp_bonus, beside(kRaidCardHpGauge), kRed);
  gauge(back, v.sp, v.sp_max + v.sp_bonus, beside(kRaidCardSpGauge), kGreen);
  const std::string text = kindPrefix(v.kind) + v.name + "\r" + hp + "\r" + sp + "\rA:" +
                           std::to_string(v.attack) + " D:" + std::to_string(v.defence) +
                           " S:" + std::to_string(v.speed);
  bm_edgeTextDraw(text, card, back, font, kWhite);
}

// Besides building the text it draws the monster's two gauges on back, so it has to run after the
// box is filled and before the text is drawn. Floors count from 0, so floor 0 reads as 1.
std::string roomText(TPicture& back, int32_t floor, const TRoom& room, const TFont& font) {
  std::string text = std::to_string(floor + 1) + sj("階") + "\r";
  if (room.trap == kNone || room.trap >= kTrapCapacity)
    text += sj("罠：なし") + "\r";
  else
    text += sj("罠：") + trap_table[room.trap].name + "(" + std::to_string(room.trap_uses) + ")\r";
  // An index past the roster is treated like an empty room, which keeps the lookup below inside
  // hut.monsters.
  if (room.monster == kNone || room.monster >= kRosterSlots) {
    text += sj("モンスター：なし") + "\r";
  } else {
    const TMonsterData& m = hut.monsters[room.monster];
    const std::string hp = figures("HP:", m.hp, m.hp_max), sp = figures("SP:", m.sp, m.sp_max);
    text += sj("モンスター：") + m.name + "\r" + hp + "\r" + sp + "\r";
    gauge(back, m.hp, m.hp_max, besideFigures(kRaidRoomHpGauge, kRaidRoomBox.left, font, hp, sp),
          kRed);
    gauge(back, m.sp, m.sp_max, besideFigures(kRaidRoomSpGauge, kRaidRoomBox.left, font, hp, sp),
          kGreen);
  }
  if (room.treasure == kNone || room.treasure >= kItemCapacity) {
    text += sj("アイテム：なし");
  } else {
    // A box index outside the table leaves the box name blank; the treasure is still named.
    const std::string box = room.box < kBoxCapacity ? box_table[room.box].name : std::string();
    text += sj("宝箱：") + box + "\r" + sj("お宝：") + item_table[room.treasure].name;
  }
  return text;
}

}  // namespace

// The result is an index into anim_strips. Adventurers share strip 3 with every kind not listed.
int32_t visitorStrip(int32_t visitor_kind) {
  switch (visitor_kind) {
    case kVisitorMonster:
      return 4;
    case kVisitorThief:
      return 2;
    default:
      return 3;
  }
}

void drawRaidScreen(TPicture& picture, const TRaidState& s) {
  // The grey covers the whole picture, so it must come before the frames, the portrait and the
  // map.
  picture.fill({0, 0, picture.width(), picture.height()}, kScreenGrey);
  picture.fill(kRaidMapFrame, kBlack);
  picture.fill(kRaidUnderMap, kBlack);
  picture.fill(kRaidRightPanel, kBlack);
  picture.fill(kRaidRoomBox, kRoomBoxGrey);
  TPicture portrait;
  // When the portrait can't be loaded its place keeps the background, and the rest is drawn as
  // usual.
  if (bm_picLoad(base_folder + kPicPartyPack, s.party.portrait, portrait) && !portrait.empty())
    picture.copyRect(kRaidPortrait, portrait, {0, 0, portrait.width(), portrait.height()});
  drawFloorMap(picture, currentFloor());
  drawRaidHint(picture);
}

// Both areas are cleared before anything is drawn, so a slot that has become empty leaves no old
// card behind. A room outside the dungeon leaves the room box grey and empty, with the cards still
// drawn.
void drawRaidPanel(TPicture& back, int32_t floor, int32_t slot, const TRaidState& s) {
  back.fill(kRaidCards, kBlack);
  back.fill(kRaidRoomBox, kRoomBoxGrey);
  for (int32_t i = 0; i < static_cast<int32_t>(TPartyData::kMembers); ++i)
    if (const TVisitorData* v = memberOf(s, i)) drawCard(back, i, *v);
  const TRoom* room = raidRoom(floor, slot);
  if (room == nullptr) return;
  TFont font = back.font;
  font.size = 14;
  font.color = kBlack;
  const std::string text = roomText(back, floor, *room, font);
  bm_edgeTextDraw(text, kRaidRoomBox, back, font, kWhite);
}
