/*
 * Builds and draws the two room-kind panels, one for kinds still to be learned and one for kinds
 * that can be built. A hovered row and the shared list_page give a 1-based position among the
 * qualifying kinds, which a scan of stock.room_builds turns into a table index. That index selects
 * the shape, the figures and the description to draw. Each panel clears its areas first, so
 * nothing of the previous row stays.
 */
#include "screens/room_panels.h"

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "gfx/text_draw.h"
#include "screens/catalog_list.h"
#include "screens/dungeon_screen.h"
#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

std::string num(int64_t v) { return std::to_string(v); }

TFont whiteFont(int32_t size) {
  TFont f;
  f.size = size;
  f.color = kWhite;
  return f;
}

// Counts only qualifying kinds: with builds of -1, 3, -1 and a test for -1, n = 2 returns index 2.
// An n below 1 finds nothing.
template <class Pred>
int32_t nthKind(int32_t n, Pred qualifies) {
  if (n < 1) return -1;
  int32_t seen = 0;
  for (size_t i = 0; i < kRoomKinds; ++i) {
    if (!qualifies(stock.room_builds[i])) continue;
    if (++seen == n) return static_cast<int32_t>(i);
  }
  return -1;
}

// The total leaves out a border one cell wide on each side: a 5 x 4 room counts 3 x 2 = 6 cells.
std::string cellsLines(const TRoomKindData& r) {
  return sj("マス目：Ｘ") + num(r.width) + sj("×Ｙ") + num(r.height) + "\r" + sj("マス目合計：") +
         num((static_cast<int64_t>(r.width) - 2) * (r.height - 2));
}

}  // namespace

void drawRoomShape(int32_t width, int32_t height, int32_t x, TPicture& picture, int32_t y) {
  TPicture shape(200, 200);
  shape.fill({0, 0, 200, 200}, kBlack);
  // Width 30 fills x from 70 to 130, 60 pixels about the centre; a side of up to 100 cells fits
  // the square.
  shape.fill({100 - width, 100 - height, 100 + width, 100 + height}, kWhite);
  picture.draw(x, y, shape);
}

// Kinds with 0 builds appear in neither list: this one takes exactly -1, the buildable one only
// values above 0.
int32_t unlearnedKindAt(int32_t n) {
  return nthKind(n, [](int32_t builds) { return builds == -1; });
}

int32_t buildableKindAt(int32_t n) {
  return nthKind(n, [](int32_t builds) { return builds > 0; });
}

// kind must be a valid table index, as it is not checked here. The build count comes from the
// table, while roomKindText shows the count held in stock.
std::string knowledgeText(int32_t kind) {
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  return r.name + "\r" + sj("　　　　値段：") + num(r.learn_price) + sj("円") + "\r" +
         cellsLines(r) + "\r" + sj("増設回数：") + num(r.builds) + sj("回") + "\r" +
         sj("増設費用：") + num(r.build_price) + "\r\r" + sj("所持金：") + num(hero.money);
}

std::string roomKindText(int32_t kind) {
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  return r.name + "\r\r" + cellsLines(r) + "\r" + sj("増設費用：") + num(r.build_price) + "\r\r" +
         sj("増設回数：") + num(stock.room_builds[static_cast<size_t>(kind)]) + sj("回") + "\r" +
         sj("所持金：") + num(hero.money);
}

std::vector<TTextBlock> knowledgePanelBlocks(int32_t kind) {
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  return {{knowledgeText(kind), kKnowledgeText, whiteFont(17), true, {}},
          {r.description, kMessagePanel, whiteFont(17), false, {}}};
}

std::vector<TTextBlock> roomKindPanelBlocks(int32_t kind) {
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  return {{roomKindText(kind), kRoomKindText, whiteFont(17), true, {}},
          {r.description, kDungeonPanelD, whiteFont(15), false, {}}};
}

void drawKnowledgePanel(TPicture& back, const TPicture& base, int32_t row) {
  back.copyRect(kCentralPanel, base, kCentralPanel);
  back.fill(kMessagePanel, kBlack);
  back.font = whiteFont(17);
  // With no item row hovered, the mentor's question takes the place of a description.
  if (row < 0 || row > 5) {
    bm_textDraw(sj("フォッフォッフォ・・・\rどうするかね？"), kMessagePanel, back, back.font);
    return;
  }
  // The lookup counts from 1: on page 1 with six rows a page, row 2 asks for kind number 9.
  const int32_t kind = unlearnedKindAt(kPageSize * list_page + row + 1);
  if (kind < 0) return;  // no list the mentor shows offers such a row
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  drawRoomShape(r.width, r.height, 262, back, 40);
  for (const TTextBlock& b : knowledgePanelBlocks(kind)) drawTextBlock(back, b);
}

void drawRoomKindPanel(TPicture& back, int32_t row) {
  back.fill(kDungeonPanelD, kBlack);
  back.font = whiteFont(17);
  back.copyRect(kRoomKindArea, base_picture, kRoomKindArea);
  // Both areas are already cleared here, so leaving an item row blanks the panel.
  if (row < 0 || row > 5) return;
  const int32_t kind = buildableKindAt(kPageSize * list_page + row + 1);
  if (kind < 0) return;  // no list the construction screen shows offers such a row
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  drawRoomShape(r.width, r.height, 140, back, 57);
  for (const TTextBlock& b : roomKindPanelBlocks(kind)) drawTextBlock(back, b);
}
