/*
 * Builds the labelled lines for traps, boxes and treasure from their data tables, and finds a
 * room's monster in the roster. Lookups test the number against the table first and give an empty
 * text or nullptr when it is outside. Labels pass through sj, but table names are joined as they
 * stand, so they must already be in the same encoding.
 */
#include "dungeon/room_texts.h"

#include <array>

#include "state/data_tables.h"
#include "state/game_state.h"
#include "text/cp932.h"

namespace {

std::string num(int64_t v) { return std::to_string(v); }

}  // namespace

std::string trapText(const TRoom& room) {
  if (room.trap >= trap_table.size()) return {};
  const TTrapData& t = trap_table[room.trap];
  return sj("罠：") + t.name + "\r" + sj("回数：") + num(room.trap_uses) + sj("回") + "\r" +
         sj("発動率：") + num(t.rate) + "%\r" + sj("回避値：") + num(t.avoid) + "pt\r" +
         sj("ダメージ：") + num(t.damage) + "pt\r";
}

std::string boxText(int32_t box) {
  if (box < 0 || static_cast<size_t>(box) >= box_table.size()) return {};
  const TBoxData& b = box_table[static_cast<size_t>(box)];
  std::string text = sj("宝箱：") + b.name + "\r" + sj("発見率：") + num(b.find_rate) + "%\r";
  // Both branches write the same three trap lines and end with a blank line, so treasure text
  // appended after them starts at the same height with or without a trap.
  if (b.trap_rate != kBoxHasNoTrap)
    return text + sj("罠発動率：") + num(static_cast<int8_t>(b.trap_rate)) + "%\r" +
           sj("罠回避値：") + num(b.trap_avoid) + "pt\r" + sj("ダメージ：") + num(b.trap_damage) +
           "pt\r\r";
  return text + sj("罠発動率：なし") + "\r" + sj("罠回避値：なし") + "\r" + sj("ダメージ：なし") +
         "\r\r";
}

std::string treasureText(int32_t item) {
  if (item < 0 || static_cast<size_t>(item) >= item_table.size()) return {};
  const TItemData& i = item_table[static_cast<size_t>(item)];
  // There is no line end here; a caller that adds more text must supply its own.
  return sj("お宝：") + i.name + "\r" + sj("補正評価値：") + num(i.rating) + "pt";
}

std::string orderWord(int32_t order) {
  static constexpr std::array<const char*, 5> kWords{"10%", "50%", "100%", "150%", "200%"};
  // These words are plain ASCII and need no conversion, unlike the full-width ones below.
  return order >= 0 && order < 5 ? kWords[static_cast<size_t>(order)] : "";
}

std::string orderWordWide(int32_t order) {
  static constexpr std::array<const char*, 5> kWords{"１０％", "５０％", "１００％", "１５０％",
                                                     "２００％"};
  return order >= 0 && order < 5 ? sj(kWords[static_cast<size_t>(order)]) : "";
}

const TMonsterData* roomMonster(const TRoom& room) {
  // The number must lie below both the roster's capacity and its count in use. The result points
  // into the live roster, so it shows later changes to that entry.
  if (room.monster >= kRosterSlots || room.monster >= hut.count) return nullptr;
  return &hut.monsters[room.monster];
}
