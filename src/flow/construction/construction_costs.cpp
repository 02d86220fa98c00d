/*
 * Adds prices to the construction texts when the enhanced look is on, and hands back the plain
 * texts in the classic look.
 */
#include "flow/construction/construction_costs.h"

#include <array>

#include "dungeon/corridor_check.h"  // kCorridorPrice
#include "flow/construction/construction_rules.h"
#include "flow/construction/construction_texts.h"
#include "platform/look_setting.h"
#include "state/data_tables.h"
#include "text/cp932.h"

namespace {

// Built on the first call and kept, so the returned reference stays valid for the rest of the run.
const std::vector<std::string>& constructionCostLines() {
  static const std::vector<std::string> lines = [] {
    const std::string corridor = std::to_string(kCorridorPrice);
    const std::string stairs = std::to_string(kStairsPrice);
    // Entry i is appended to hover line i, so this order must follow constructionLines. An empty
    // entry leaves its line unchanged.
    const std::array<std::string, 8> costs{
        "",
        sj("【部屋ごとの代金と増築回数1】新しい部屋を作る。"),
        sj("【") + corridor + sj("円】二つの部屋を繋ぐ。客は通路を歩く。"),
        sj("【無料】部屋か、部屋の通路を取り除く。"),
        sj("【無料・階段は") + stairs + sj("円】罠、お宝、魔物を置く。"),
        sj("【無料】お宝を身につけ、その力を借りる。"),
        sj("【無料】増築する階を移る。"),
        "",
    };
    std::vector<std::string> out = constructionLines();
    for (size_t i = 0; i < out.size() && i < costs.size(); ++i)
      if (!costs[i].empty()) out[i] += "\r" + costs[i];
    return out;
  }();
  return lines;
}

}  // namespace

const std::vector<std::string>& constructionHoverLines() {
  return classicLook() ? constructionLines() : constructionCostLines();
}

std::string buildSitePromptWithPrice(int32_t kind) {
  // The range test also keeps a kind of -1, the context's value before a choice, from indexing the
  // price table.
  if (classicLook() || kind < 0 || kind >= static_cast<int32_t>(kRoomKinds))
    return buildSitePrompt();
  return buildSitePrompt() + "\r" + sj("（代金") +
         std::to_string(room_kind_table[static_cast<size_t>(kind)].build_price) +
         sj("円、右クリックでやめる）");
}

std::string corridorPromptWithPrice(const std::string& prompt) {
  if (classicLook()) return prompt;
  return prompt + "\r" + sj("（通路の代金") + std::to_string(kCorridorPrice) +
         sj("円、右クリックでやめる）");
}
