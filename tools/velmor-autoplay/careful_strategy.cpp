#include "careful_strategy.h"

#include "planned_strategy.h"
#include "town_labels.h"

namespace {

class TCarefulStrategy : public TPlannedStrategy {
 public:
  std::string name() const override { return "careful"; }

 protected:
  void planDay(const TGameView& v) override { planLinkedSecondRoom(v); }
};

class TGreedyStrategy : public TPlannedStrategy {
 public:
  std::string name() const override { return "greedy"; }

 protected:
  void planDay(const TGameView& v) override { planLinkedSecondRoom(v); }
};

}  // namespace

std::unique_ptr<TStrategy> makeCarefulStrategy() { return std::make_unique<TCarefulStrategy>(); }
std::unique_ptr<TStrategy> makeGreedyStrategy() { return std::make_unique<TGreedyStrategy>(); }
