#include "planned_strategy.h"

#include <array>

#include "town_labels.h"

namespace {
constexpr int32_t kMissesAllowed = 3;
}

bool closingEntry(const std::string& label) {
  static const std::array<std::string, 5> kClosing{"お宝を戻す", "罠を解除する", "モンスターを戻す",
                                                   "次ページ", "前ページ"};
  for (const std::string& c : kClosing)
    if (label == c) return true;
  return false;
}

std::string backLabel(const TGameView& view) {
  static const std::array<std::string, 5> kBack{"戻る", "帰る。", "帰る", "やめる", "キャンセル"};
  for (const std::string& b : kBack)
    if (view.offers(b)) return b;
  return {};
}

void TPlannedStrategy::planLinkedSecondRoom(const TGameView& view) {
  if (view.roomCount() >= 2) return;
  plan({kConstruction, "増築する", "小部屋", "c7 r2", "通路を作る", "c2 r2", "c9 r4", "戻る"});
}

void TPlannedStrategy::newDay(const TGameView& view) {
  plan_.clear();
  misses_ = 0;
  planDay(view);
}

std::string TPlannedStrategy::onMenu(const TGameView& view) {
  if (view.offers(kLetIn)) return kLetIn;
  // Every errand starts at the day menu: back there, what is left of one that went wrong (a
  // purchase refused, a battle lost) is dropped up to the next errand the menu offers.
  if (view.stateName() == "day_menu")
    while (!plan_.empty() && !view.offers(plan_.front())) plan_.pop_front();
  while (!plan_.empty()) {
    const std::string label = resolve(view, plan_.front());
    if (!label.empty()) {
      if (label == kNextPage) return label;  // the step's entry lies on a later page
      plan_.pop_front();
      misses_ = 0;
      return label;
    }
    // A named entry further down a paged list: turn the page and look again.
    if (plan_.front()[0] != '@' && view.offers(kNextPage)) return kNextPage;
    if (++misses_ <= kMissesAllowed) break;
    plan_.pop_front();
    misses_ = 0;
  }
  return unplanned(view);
}

std::string TPlannedStrategy::resolve(const TGameView& view, const std::string& step) {
  if (step.rfind("@nth:", 0) == 0) {
    const size_t n = std::stoul(step.substr(5));
    size_t seen = 0;
    const std::vector<TTarget>& targets = view.targets();
    for (size_t i = 0; i < targets.size(); ++i) {
      const std::string& label = targets[i].label;
      if (label == backLabel(view) || closingEntry(label)) continue;
      if (seen++ == n) return targetByIndex(i);
    }
    return {};
  }
  if (step != kFirstGoods && step != kLastGoods) {
    if (step[0] == '@') return resolveOwn(view, step);
    return view.offers(step) ? step : std::string();
  }
  std::string pick;
  for (const TTarget& t : view.targets()) {
    if (t.label == backLabel(view) || closingEntry(t.label)) continue;
    if (pick.empty() || step == kLastGoods) pick = t.label;
  }
  return pick;
}

std::string TPlannedStrategy::unplanned(const TGameView& view) {
  if (view.stateName() == "day_menu") return plan_.empty() ? kOpenShop : std::string();
  return backLabel(view);
}
