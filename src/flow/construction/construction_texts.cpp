/*
 * Keeps the construction screens' wording as literals and hands it out converted by sj. The fixed
 * tables are converted on the first call and shared by reference afterwards, while the order menu
 * is built anew for each call because it depends on a monster's friendship. Position carries the
 * meaning: entry k of a menu belongs to line k + 1 of its hover table, so a label and its line
 * have to be moved together.
 */
#include "flow/construction/construction_texts.h"

#include <array>

#include "flow/construction/construction_rules.h"
#include "text/cp932.h"

namespace {

std::vector<std::string> cp932(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* s : utf8) out.push_back(sj(s));
  return out;
}

}  // namespace

const std::vector<std::string>& constructionLabels() {
  static const std::vector<std::string> l =
      cp932({"増築する", "通路を作る", "撤去する", "配置する", "装備する", "階の切り替え", "戻る"});
  return l;
}

const std::vector<std::string>& constructionLines() {
  static const std::vector<std::string> l =
      cp932({"さて、どうするかな・・・", "増築の知識でダンジョンを増築する？",
             "部屋同士を通路で繋げる？<30円>", "要らない部屋を撤去してしまおうか？",
             "宝や罠、モンスターを配置する？", "ロスカルに宝を装備させる？",
             "増築する階を切り替える？", "とりあえず、戻ろうか？"});
  return l;
}

const std::vector<std::string>& removalLabels() {
  static const std::vector<std::string> l =
      cp932({"北側通路を撤去", "西側通路を撤去", "南側通路を撤去", "東側通路を撤去",
             "部屋を撤去する", "戻る"});
  return l;
}

const std::vector<std::string>& placementLabels() {
  static const std::vector<std::string> l = cp932(
      {"罠を仕掛ける", "宝を置く", "モンスター配置", "命令を変更する", "階段を設置する", "戻る"});
  return l;
}

// One line longer than placementLabels: inserting a menu entry without its line here would shift
// the description of every later entry.
const std::vector<std::string>& placementLines() {
  static const std::vector<std::string> l =
      cp932({"さて、どうするかな・・・", "冒険者を撃退する罠を仕掛ける", "冒険者を誘うお宝を置く？",
             "冒険者を撃退するモンスターを配置する？", "モンスターの命令を変更する？",
             "次の階のダンジョンを製作する為の階段を設置する？", "とりあえず、戻ろうか？"});
  return l;
}

// Has a line for all five orders, offered or not, so the lines keep matching the fixed positions
// that orderLabels uses.
const std::vector<std::string>& orderLines() {
  static const std::vector<std::string> l = cp932(
      {"さて、どうするかな・・・", "防御を固めて10％の攻撃を行う", "攻防半々で50％の攻撃を行う",
       "通常の力でもって攻撃を行う", "防御を崩して150％の攻撃を行う",
       "防御を無視して2倍の攻撃を行う", "とりあえず、戻る。"});
  return l;
}

// An order that is not offered leaves its entry empty instead of closing the gap, so entry k means
// order k at every friendship. If ordersOffered allowed only orders 0 and 2, entries 1, 3 and 4
// would be empty and entry 5 would still be the way back. kOrders may not exceed 5, the number of
// names and the index of that last entry.
std::vector<std::string> orderLabels(int32_t friendship) {
  static const std::vector<std::string> names =
      cp932({"10％で攻撃", "50％で攻撃", "100％で攻撃", "150％で攻撃", "200％で攻撃"});
  std::vector<std::string> l(6);
  const std::array<bool, kOrders> offered = ordersOffered(friendship);
  for (size_t k = 0; k < kOrders; ++k)
    if (offered[k]) l[k] = names[k];
  l[5] = sj("戻る");
  return l;
}

std::string trapClosingLabel() { return sj("罠を解除する"); }
std::string boxClosingLabel() { return sj("お宝を戻す"); }
std::string monsterClosingLabel() { return sj("モンスターを戻す"); }
std::string equipmentClosingLabel() { return sj("装備を外す"); }

std::string buildSitePrompt() { return sj("部屋を作る場所を選んでください。"); }
std::string corridorFirstPrompt() { return sj("通路を作る部屋を選んでください。"); }
std::string corridorSecondPrompt() { return sj("通路を繋げる部屋を選んでください。"); }
std::string dismantlePrompt() { return sj("撤去したい部屋を選んでください。"); }
std::string furnishPrompt() { return sj("配置を行う部屋を選んでください。"); }
