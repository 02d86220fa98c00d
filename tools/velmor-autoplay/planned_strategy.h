#pragma once
// A strategy that plans each day as a list of labels to click in order (day menu entries,
// construction menus, map cells, goods); a label the game does not offer is given up after a
// few tries, and a menu without a planned label is left by its way back.
#include <deque>
#include <string>

#include "strategy.h"

// Plan steps that stand for the first or the last entry of a list (goods, grounds, monsters),
// its way back aside; the trader lists his goods from the cheapest up.
inline const std::string kFirstGoods = "@first";
inline const std::string kLastGoods = "@last";
// A plan step for the n-th entry of a list (0 = the first), its way back aside.
inline std::string nthEntry(size_t n) { return "@nth:" + std::to_string(n); }
inline const std::string kNextPage = "次ページ";

class TPlannedStrategy : public TStrategy {
 public:
  std::string onMenu(const TGameView& view) override;
  void newDay(const TGameView& view) override;

 protected:
  // Fills the day's plan; the shop is opened once it ran out.
  virtual void planDay(const TGameView& view) = 0;
  void planOne(const std::string& label) { plan_.push_back(label); }
  void plan(std::initializer_list<std::string> labels) { plan_.insert(plan_.end(), labels); }
  // The least the shop needs before it opens at all: a small room beside the first, linked to
  // it by a corridor (a room without a corridor keeps the shop shut). Planned while missing.
  void planLinkedSecondRoom(const TGameView& view);
  // Called when the menu offers none of the plan: a label to click instead, or empty.
  virtual std::string unplanned(const TGameView& view);
  // The label a strategy's own kind of step ("@...") stands for on this menu; empty when none.
  virtual std::string resolveOwn(const TGameView& view, const std::string& step) {
    (void)view;
    (void)step;
    return {};
  }

 private:
  // The label `step` stands for on this menu; empty when it offers none.
  std::string resolve(const TGameView& view, const std::string& step);

  std::deque<std::string> plan_;
  int32_t misses_ = 0;
};

// A list's entry that undoes rather than picks ("お宝を戻す", ...), or turns its page.
bool closingEntry(const std::string& label);

// The way back out of a menu ("戻る", "帰る。", ...); empty when it has none.
std::string backLabel(const TGameView& view);
