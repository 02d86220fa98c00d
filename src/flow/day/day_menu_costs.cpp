/*
 * Adds a second row with the cost to each of the day menu's hover lines, and chooses between these
 * and the plain lines by the look in force.
 */
#include "flow/day/day_menu_costs.h"

#include <array>

#include "flow/day/day_menu.h"
#include "platform/look_setting.h"
#include "text/cp932.h"

const std::vector<std::string>& dayMenuCostLines() {
  static const std::vector<std::string> lines = [] {
    // What each entry asks and gives, in the order of dayMenuLines.
    const std::array<const char*, 10> costs{
        "（出かければSP1。増改築・情報・セーブはSPを使わない）",
        "【SP1】罠・宝箱・お宝を買う。手持ちの品を売る。",
        "【SP1＋戦闘】番人を倒せばお宝が手に入る。戦闘でもSPを使う。",
        "【SP1＋戦闘】倒した魔物を小屋に連れ帰る。エサ代は月末に。",
        "【SP1】お金（50～200円）で回復や、怒りを静めてもらえる。",
        "【SP1】町を歩く。思わぬ出来事があるかもしれない。",
        "【無料】持ち物、魔物、ダンジョンの様子を確かめる。",
        "【無料で入れる】部屋は代金と増築回数、通路30円、階段300円。",
        "【一日の終わり】客を入れて稼ぐ。5日ごとに月末の決済がある。",
        "【無料】三つの枠のどれかに今の状態を記録する。",
    };
    // A copy, so the plain lines of the classic look stay unchanged.
    std::vector<std::string> out = dayMenuLines();
    // The loop ends at the shorter list; a line without a cost keeps its single row.
    for (size_t i = 0; i < out.size() && i < costs.size(); ++i) out[i] += "\r" + sj(costs[i]);
    return out;
  }();
  return lines;
}

const std::vector<std::string>& dayMenuHoverLines() {
  return classicLook() ? dayMenuLines() : dayMenuCostLines();
}
