#include "careful_strategy.h"

#include "careful_keeper.h"

namespace {

// Opens every day and buys the dearest goods, but builds no more than the shop needs.
class TGreedyStrategy : public TPlannedStrategy {
 public:
  std::string name() const override { return "greedy"; }

 protected:
  void planDay(const TGameView& v) override {
    planLinkedSecondRoom(v);
    plan({kTrader, "罠を買う", kLastGoods, "宝箱を買う", kLastGoods, "お宝を買う", kLastGoods,
          "帰る。"});
  }
};

}  // namespace

std::unique_ptr<TStrategy> makeCarefulStrategy(const std::string& game_dir) {
  auto s = std::make_unique<TCarefulStrategy>();
  s->game_dir_ = game_dir;
  return s;
}
std::unique_ptr<TStrategy> makeGreedyStrategy() { return std::make_unique<TGreedyStrategy>(); }
