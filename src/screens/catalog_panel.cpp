/*
 * Turns a row of the paged catalog into the picture and texts of the central panel.
 * drawCatalogPanel maps the row to a list index, catalogPanelFor resolves that index and the kind
 * into a TCatalogPanel, and catalogPanelBlocks gives its texts their fonts and areas. Boxes, traps
 * and treasures are found by looking the listed name up in the data tables, while roster monsters
 * and held treasures go by position. page_list must therefore have been built for the same kind
 * that is passed in.
 */
#include "screens/catalog_panel.h"

#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "screens/catalog_list.h"
#include "state/sale_prices.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

bool drawing = false;  // the re-entry flag

std::string num(int64_t v) { return std::to_string(v); }
std::string money() { return sj("所持金：") + num(hero.money) + sj("円"); }

// The first of records 0..19 whose name is the list item.
template <class R, size_t N>
int32_t findByName(const std::array<R, N>& table, const std::string& name) {
  // Both bounds hold, so a table shorter than kStoreKinds is not read past its end.
  for (size_t k = 0; k < kStoreKinds && k < N; ++k)
    if (table[k].name == name) return static_cast<int32_t>(k);
  return -1;
}

// k indexes both box_table and stock.boxes and is not checked here. A box marked kBoxHasNoTrap
// gets a single line saying so in place of the rate, avoidance and damage lines.
std::string boxProperties(int32_t k) {
  const TBoxData& b = box_table[static_cast<size_t>(k)];
  std::string t = sj("性能\r発見される割合：") + num(b.find_rate) + "%\r";
  if (b.trap_rate == kBoxHasNoTrap) {
    t += sj("トラップの発動：なし") + "\r";
  } else {
    // The rate is read as a signed byte, so a stored byte of 200 would print as -56.
    t += sj("トラップの発動率：") + num(static_cast<int8_t>(b.trap_rate)) + "%\r";
    t += sj("回避難易度：") + num(b.trap_avoid) + "pt\r";
    t += sj("ダメージ：") + num(b.trap_damage) + "Hits\r";
  }
  return t + "\r" + sj("所持個数：") + num(stock.boxes[static_cast<size_t>(k)]) + sj("個") + "\r" +
         money();
}

std::string trapProperties(int32_t k) {
  const TTrapData& t = trap_table[static_cast<size_t>(k)];
  return sj("性能\r発動回数：") + num(t.uses) + sj("回") + "\r" + sj("トラップの発動率：") +
         num(t.rate) + "%\r" + sj("回避難易度：") + num(t.avoid) + "pt\r" + sj("ダメージ：") +
         num(t.damage) + "Hits\r\r" + sj("所持個数：") + num(stock.traps[static_cast<size_t>(k)]) +
         sj("個") + "\r" + money();
}

// The order of the tests decides the wording: a treasure in stock reads as held even if it is also
// equipped or placed.
std::string holdingOf(int32_t k) {
  if (stock.items[static_cast<size_t>(k)] != 0) return sj("持っている");
  if (hero.equipped == k) return sj("ロスカル装備中");
  if (placedAnywhere(k)) return sj("配置中");
  return sj("持っていない");
}

std::string treasureProperties(int32_t k) {
  const TItemData& i = item_table[static_cast<size_t>(k)];
  return sj("性能\rＨＰ補正：") + num(i.hp_bonus) + "pt\r" + sj("ＳＰ補正：") + num(i.sp_bonus) +
         "pt\r" + sj("ＡＴＣ補正：") + num(i.attack_bonus) + "pt\r" + sj("ＤＥＦ補正：") +
         num(i.defence_bonus) + "pt\r" + sj("ＳＰＤ補正：") + num(i.speed_bonus) + "pt\r" +
         sj("評価値：") + num(i.rating) + "pt\r\r" + sj("所持状況：") + holdingOf(k) + "\r" +
         money();
}

// s is a roster slot shared by hut.monsters and hut.placed; the caller checks its range.
std::string monsterText(int32_t s) {
  const TMonsterData& m = hut.monsters[static_cast<size_t>(s)];
  const bool placed = hut.placed[static_cast<size_t>(s)] != 0;
  return m.name + "\r" + sj("状態：") + sj(placed ? "配置中" : "待機中") + "\r" + sj("ＬＶ：　") +
         num(m.level) + "\r" + sj("友情度：") + num(m.friendship) + "\r\r" + sj("売値：") +
         num(monsterSalePrice(m));
}

}  // namespace

// An early return hands back the default panel, whose found is false, and the caller then draws
// nothing more. This covers an index outside page_list, a name missing from its table and an
// unknown kind.
TCatalogPanel catalogPanelFor(int32_t kind, int32_t s) {
  TCatalogPanel p;
  // This applies to the kinds that go by position too, so their list must also hold at least s + 1
  // names.
  if (s < 0 || static_cast<size_t>(s) >= page_list.size()) return p;
  const std::string& item = page_list[static_cast<size_t>(s)];
  int32_t k = -1;
  switch (kind) {
    case kListBoxes:
      k = findByName(box_table, item);
      if (k < 0) return p;
      // The values are matched to the TCatalogPanel fields by position, so reordering that struct
      // means reordering the three initialisers here.
      p = {true,
           kPicBoxPack,
           k,
           false,
           box_table[static_cast<size_t>(k)].name,
           num(box_table[static_cast<size_t>(k)].price) + sj("円"),
           boxProperties(k),
           box_table[static_cast<size_t>(k)].description};
      break;
    case kListTraps:
      k = findByName(trap_table, item);
      if (k < 0) return p;
      p = {true,
           kPicTrapPack,
           k,
           false,
           trap_table[static_cast<size_t>(k)].name,
           num(trap_table[static_cast<size_t>(k)].price) + sj("円"),
           trapProperties(k),
           trap_table[static_cast<size_t>(k)].description};
      break;
    case kListTreasures:
      k = findByName(item_table, item);
      if (k < 0) return p;
      p = {true,
           kPicItemPack,
           k,
           false,
           item_table[static_cast<size_t>(k)].name,
           num(item_table[static_cast<size_t>(k)].price) + sj("円"),
           treasureProperties(k),
           item_table[static_cast<size_t>(k)].description};
      break;
    case kListMonsters:
      // List entry s is taken to be roster slot s; with three monsters owned, s = 3 leaves the
      // panel empty.
      if (s >= hut.count || s >= kRosterSlots) return p;
      p.found = true;
      // Name, price and message stay empty, because monsterText already holds the name and sale
      // price and a monster panel draws only its properties.
      p.pack = kPicMonsPack;
      p.picture = hut.monsters[static_cast<size_t>(s)].picture;
      p.monster = true;
      p.properties = monsterText(s);
      break;
    case kListHeldTreasures:
      // Here the list position is not a table index; heldTreasureAt supplies the index, and a
      // negative one leaves the panel empty.
      k = heldTreasureAt(s);
      if (k < 0) return p;
      p.found = true;
      p.pack = kPicItemPack;
      p.picture = k;
      p.name = item_table[static_cast<size_t>(k)].name;
      p.price = sj("売値：") + num(treasureSalePrice(item_table[static_cast<size_t>(k)].price)) +
                sj("円");
      p.properties = money();
      break;
    default:
      break;
  }
  return p;
}

std::vector<TTextBlock> catalogPanelBlocks(const TCatalogPanel& p) {
  TFont font;
  font.color = kWhite;
  font.size = 19;
  if (p.monster) return {{p.properties, kMonsterText, font, true, {}}};
  TFont small = font;
  small.size = 17;
  return {{p.name, kGoodsNameLine, font, true, {}},
          {p.price, kGoodsPriceLine, font, true, {}},
          {p.properties, kGoodsPropertyText, small, true, {}},
          {p.message, kMessagePanel, small, false, {}}};
}

void drawCatalogPanel(TPicture& back, const TPicture& base, int32_t kind, int32_t row) {
  if (drawing) return;
  drawing = true;
  // The destructor releases the flag on every way out, including the early returns below. Without
  // that, one empty row would block all later panels.
  struct TClear {
    ~TClear() { drawing = false; }
  } clear_on_exit;

  // Restoring comes before the row is checked, so moving to an empty row or off the entries wipes
  // the previous panel and description.
  back.copyRect(kCentralPanel, base, kCentralPanel);
  back.fill(kMessagePanel, kBlack);
  const int32_t s = listItemOf(row);
  if (s < 0) return;
  const TCatalogPanel p = catalogPanelFor(kind, s);
  if (!p.found) return;

  back.fill(p.monster ? kMonsterFrame : kGoodsFrame, kBlack);
  drawPackPicture(base_folder + p.pack, p.picture, back, kPanelPictureX, kPanelPictureY);

  for (const TTextBlock& b : catalogPanelBlocks(p)) drawTextBlock(back, b);
}
