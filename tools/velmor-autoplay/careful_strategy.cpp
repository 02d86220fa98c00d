#include "careful_strategy.h"

#include <array>

#include "planned_strategy.h"
#include "town_labels.h"

namespace {

// Where the careful keeper puts its small rooms on the first floor, in order (column, row of
// the top left cell); each is linked by a corridor to the one before it.
constexpr std::array<std::array<int32_t, 2>, 7> kRoomSpots{
    {{7, 2}, {13, 2}, {13, 8}, {7, 8}, {1, 8}, {1, 14}, {7, 14}}};
constexpr int64_t kRoomMoney = 400;      // kept back before a new room is dug
constexpr int64_t kStockMoney = 150;     // kept back before goods are bought
constexpr int64_t kTreasureMoney = 300;  // treasures cost about half of that
constexpr int64_t kHuntSp = 2;           // points a hunt needs for two blows

std::string cell(int64_t column, int64_t row) {
  return "c" + std::to_string(column) + " r" + std::to_string(row);
}

std::string centreCell(const TRoomView& r) {
  return cell(r.left + r.width / 2, r.top + r.height / 2);
}

class TCarefulStrategy : public TPlannedStrategy {
 public:
  std::string name() const override { return "careful"; }

  std::string battleCommand(const TGameView& v) override {
    for (const std::string& c : {kStrongAttack, kAttack, kFlee})
      if (v.offers(c)) return c;
    return {};
  }

 protected:
  void planDay(const TGameView& v) override {
    planLinkedSecondRoom(v);
    const std::vector<TRoomView> rooms = v.rooms(0);
    const int64_t money = v.hero("money");
    if (rooms.size() >= 2 && rooms.size() <= kRoomSpots.size() && money >= kRoomMoney)
      planRoom(rooms.back(), kRoomSpots[rooms.size() - 1]);
    if (money >= kStockMoney) planStock(v, rooms);
    if (v.hero("sp") >= kHuntSp) plan({kCapture, kFirstGoods});
    planFurnishing(v, rooms);
  }

 private:
  // The cheapest of what the rooms after the first still lack and the stock does not hold, one
  // piece a day so that the month's bills can still be paid.
  void planStock(const TGameView& v, const std::vector<TRoomView>& rooms) {
    int64_t no_trap = 0, no_box = 0;
    for (size_t i = 1; i < rooms.size(); ++i) {
      no_trap += rooms[i].trap ? 0 : 1;
      no_box += rooms[i].box ? 0 : 1;
    }
    const bool trap = v.stockTotal("traps") < no_trap;
    const bool box = v.stockTotal("boxes") < no_box;
    const bool treasure = v.stockTotal("items") < no_box && v.hero("money") >= kTreasureMoney;
    if (!trap && !box && !treasure) return;
    plan({kTrader, trap ? "罠を買う" : box ? "宝箱を買う" : "お宝を買う", kFirstGoods, "帰る。"});
  }

  void planRoom(const TRoomView& last, const std::array<int32_t, 2>& spot) {
    const std::string corner = cell(spot[0], spot[1]);
    const std::string centre = cell(spot[0] + 1, spot[1] + 1);
    plan({kConstruction, "増築する", "小部屋", corner, "通路を作る", centreCell(last), centre,
          "戻る"});
  }

  // A trap, a box with a treasure and a monster for every room after the first that lacks
  // them; what is not in stock is given up on the way.
  void planFurnishing(const TGameView& v, const std::vector<TRoomView>& rooms) {
    bool traps = v.stockTotal("traps") > 0;
    bool boxes = v.stockTotal("boxes") > 0 && v.stockTotal("items") > 0;
    bool monsters = v.hutCount() > 0;
    for (size_t i = 1; i < rooms.size(); ++i) {
      const TRoomView& r = rooms[i];
      const bool trap = traps && !r.trap, box = boxes && !r.box, monster = monsters && !r.monster;
      if (!trap && !box && !monster) continue;
      plan({kConstruction, "配置する", centreCell(r)});
      if (trap) plan({"罠を仕掛ける", kFirstGoods});
      if (box) plan({"宝を置く", kFirstGoods, kFirstGoods});
      if (monster) plan({"モンスター配置", kFirstGoods});
      plan({"戻る"});
      traps = traps && !trap;
      boxes = boxes && !box;
      monsters = monsters && !monster;
    }
  }
};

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

std::unique_ptr<TStrategy> makeCarefulStrategy() { return std::make_unique<TCarefulStrategy>(); }
std::unique_ptr<TStrategy> makeGreedyStrategy() { return std::make_unique<TGreedyStrategy>(); }
