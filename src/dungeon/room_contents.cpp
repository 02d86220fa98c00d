/*
 * Draws what a room holds, as a contents screen with pictures and as a text panel in the side
 * column. The texts are built as blocks apart from the drawing, and the draw functions paint
 * pictures and gauges first and the blocks over them. The classic look paints the contents screen
 * at its fixed place; the enhanced look paints the same screen into a copy and moves it beside the
 * room. Slots are checked before currentRoom is called, because that indexes unchecked.
 */
#include "dungeon/room_contents.h"

#include <string>

#include "dungeon/floor_map.h"
#include "dungeon/floor_model.h"
#include "dungeon/room_texts.h"
#include "gfx/layout.h"
#include "gfx/pack_picture.h"
#include "gfx/text_draw.h"
#include "gfx/tint.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/look_setting.h"
#include "text/cp932.h"

namespace {

constexpr TColor kGaugeGround{128, 128, 128};
constexpr TColor kHpRed{255, 0, 0};
constexpr TColor kSpGreen{0, 128, 0};

std::string num(int64_t v) { return std::to_string(v); }

// A pack picture stretched into the rectangle; nothing when the pack has none.
void stretchPackPicture(const char* pack, int32_t n, TPicture& picture, TRect into) {
  TPicture p;
  if (!bm_picLoad(base_folder + pack, n, p) || p.empty()) return;
  picture.copyRect(into, p, {0, 0, p.width(), p.height()});
}

void gauges(TPicture& picture, const TMonsterData& m, TRect hp_rect, TRect sp_rect) {
  // Working on copies keeps the clamping out of the roster entry, which is const here.
  int32_t hp = m.hp, sp = m.sp;  // the gauge clamps its value in place
  bm_gaugeDraw(picture, hp, m.hp_max, hp_rect, kGaugeGround, kHpRed);
  bm_gaugeDraw(picture, sp, m.sp_max, sp_rect, kGaugeGround, kSpGreen);
}

std::string contentsMonsterText(const TMonsterData& m) {
  return m.name + "\r" + sj("ＬＶ：") + num(m.level) + "\r" + sj("ＨＰ：") + num(m.hp) + "/" +
         num(m.hp_max) + "\r" + sj("ＳＰ：") + num(m.sp) + "/" + num(m.sp_max) + "\r" +
         sj("攻 ・ 防 ・ 早") + "\r" + num(m.attack) + "pt " + num(m.defence) + "pt " +
         num(m.speed) + "pt\r" + sj("経験値：") + num(m.exp) + "pt\r" + sj("命令　：") +
         orderWordWide(m.order);
}

std::string panelMonsterText(const TMonsterData& m) {
  return m.name + "\r" + sj("ＨＰ：") + num(m.hp) + "/" + num(m.hp_max) + "\r" + sj("ＳＰ：") +
         num(m.sp) + "/" + num(m.sp_max) + "\r" + sj("攻撃力：") + num(m.attack) + "\r" +
         sj("防御力：") + num(m.defence) + "\r" + sj("素早さ：") + num(m.speed) + "\r" +
         sj("体格　：") + num(m.size) + "\r" + sj("経験値：") + num(m.exp) + "\r" + sj("命令：") +
         orderWord(m.order) + "\r\r";
}

// Declared ahead because drawRoomContents calls it before its definition further down.
void drawClassicContents(TPicture& picture, int32_t slot);

TFont contentsFont() {
  TFont f;
  f.size = 13;
  f.color = kWhite;
  return f;
}

}  // namespace

std::vector<TTextBlock> roomContentsBlocks(const TRoom& room) {
  std::vector<TTextBlock> blocks;
  if (room.trap != kNone)
    blocks.push_back({trapText(room), kContentsTrapText, contentsFont(), false, {}});
  // The treasure's text is part of the box's block, so a treasure in a room without a box adds
  // nothing here, while placementBlock lists it on its own.
  if (room.box != kNone)
    blocks.push_back({boxText(room.box) + treasureText(room.treasure),
                      kContentsBoxText,
                      contentsFont(),
                      false,
                      {}});
  // A monster field that names no usable roster entry gives nullptr and so no block.
  if (const TMonsterData* m = room.monster != kNone ? roomMonster(room) : nullptr)
    blocks.push_back({contentsMonsterText(*m),
                      kContentsMonsterText,
                      contentsFont(),
                      true,
                      {kContentsHpGauge, kContentsSpGauge}});
  // The stored floor counts from 0 and the text from 1: a value of 1 reads "2階へ".
  if (room.stairs != kNone)
    blocks.push_back({sj("階段：") + num(room.stairs + 1) + sj("階へ"),
                      kContentsStairsText,
                      contentsFont(),
                      false,
                      {}});
  return blocks;
}

// Unlike roomContentsBlocks this always gives one block: absent things add empty strings, so an
// empty room still shows the heading. The room's stairs are not listed.
TTextBlock placementBlock(const TRoom& room) {
  const TMonsterData* m = room.monster != kNone ? roomMonster(room) : nullptr;
  const std::string monster = m ? panelMonsterText(*m) : "";
  const std::string box = room.box != kNone ? boxText(room.box) : "";
  const std::string treasure = room.treasure != kNone ? treasureText(room.treasure) + "\r\r" : "";
  const std::string trap = room.trap != kNone ? trapText(room) + "\r" : "";
  TTextBlock b{sj("＜配置状況＞") + "\r" + monster + box + treasure + trap,
               kSideColumn,
               contentsFont(),
               true,
               {}};
  // Gauges are named only with a monster; drawPlacementPanel fills the same two rectangles under
  // the same condition.
  if (m) b.gauges = {kPlacementHpGauge, kPlacementSpGauge};
  return b;
}

void drawRoomContents(TPicture& picture, int32_t slot) {
  if (!classicLook()) {
    // The enhanced look moves the screen beside the room, so the room stays in sight with the
    // map around it, and marks the room it shows.
    // An empty room has nothing to show: it stays on the map, framed.
    const TRect room = roomScreenRect(slot);
    if (room.width() > 0) drawFrame(picture, room, kPanelFrame);
    // The slot test must stand before currentRoom. No blocks means that the screen would be plain
    // black, apart from a treasure without a box, which is not drawn either.
    if (slot < 0 || slot >= kRoomsPerFloor || roomContentsBlocks(currentRoom(slot)).empty())
      return;
    // The classic drawing paints over kRoomContentsArea, so it goes into a copy; the map under
    // that area stays intact in the real picture, and only the finished screen is copied across.
    TPicture scratch = picture;
    drawClassicContents(scratch, slot);
    const TRect at = contentsPlaceBeside(room);
    picture.copyRect(at, scratch, kRoomContentsArea);
    // The frame is drawn after the copy, which would otherwise cover it.
    drawFrame(picture, at, kPanelFrame);
    return;
  }
  drawClassicContents(picture, slot);
}

TRect contentsPlaceBeside(TRect room) {
  // An empty rectangle means no room, so there is nothing to keep in sight.
  if (room.width() <= 0) return kRoomContentsArea;
  const int32_t w = kRoomContentsArea.width();
  const TRect left{kFloorMapArea.left + 5, kRoomContentsArea.top, kFloorMapArea.left + 5 + w,
                   kRoomContentsArea.bottom};
  const TRect right{kFloorMapArea.right - 5 - w, kRoomContentsArea.top, kFloorMapArea.right - 5,
                    kRoomContentsArea.bottom};
  // The side the room leaves free; a room wider than either side keeps the fixed place.
  if (room.left >= left.right) return left;
  if (room.right <= right.left) return right;
  return kRoomContentsArea;
}

namespace {

void drawClassicContents(TPicture& picture, int32_t slot) {
  // The fill comes before the slot test, so a slot outside the range leaves a black area and not
  // the previous room's contents.
  picture.fill(kRoomContentsArea, kBlack);
  if (slot < 0 || slot >= kRoomsPerFloor) return;
  const TRoom& room = currentRoom(slot);
  picture.font = contentsFont();
  if (room.trap != kNone)
    stretchPackPicture(kPicTrapPack, room.trap, picture, kContentsTrapPicture);
  // The treasure's picture is nested under the box to match the block that roomContentsBlocks
  // builds.
  if (room.box != kNone) {
    stretchPackPicture(kPicBoxPack, room.box, picture, kContentsBoxPicture);
    if (room.treasure != kNone)
      stretchPackPicture(kPicItemPack, room.treasure, picture, kContentsTreasurePicture);
  }
  if (const TMonsterData* m = room.monster != kNone ? roomMonster(room) : nullptr) {
    // The picture number comes from the roster entry, whereas trap, box and treasure use the
    // room's own field as the number.
    stretchPackPicture(kPicMonsPack, m->picture, picture, kContentsMonsterPicture);
    gauges(picture, *m, kContentsHpGauge, kContentsSpGauge);
  }
  // The texts after every picture and gauge, as each was drawn after its own picture.
  for (const TTextBlock& b : roomContentsBlocks(room)) drawTextBlock(picture, b);
}

}  // namespace

void drawPlacementPanel(TPicture& picture, const TPicture& base, int32_t slot) {
  (void)base;  // the panel covers its whole area
  // Clearing first wipes the last room's panel when the pointer moves to a cell without a room.
  picture.fill(kSideColumn, kBlack);
  if (slot < 0 || slot >= kRoomsPerFloor) return;
  const TRoom& room = currentRoom(slot);
  const TTextBlock panel = placementBlock(room);
  picture.font = panel.font;
  if (const TMonsterData* m = room.monster != kNone ? roomMonster(room) : nullptr)
    gauges(picture, *m, kPlacementHpGauge, kPlacementSpGauge);
  drawTextBlock(picture, panel);
}
