#include "builder_strategy.h"

#include "careful_keeper.h"

namespace {

constexpr size_t kUpperRoomsWanted = 4;  // the arrival room and three rooms on each upper floor
constexpr int64_t kStairsPrice = 300;
constexpr int64_t kBuildReserve = 200;  // kept over a build, for the traps that arm it
constexpr int64_t kFriendshipFor150 = 299;
constexpr int64_t kOrder150 = 3;
const std::string kFloorSwitch = "階の切り替え";

// The careful keeper's first floor, then stairs up and larger rooms on the floors above,
// learned from the mentor, with traps of their own; a treasure on the hero, and monsters that
// trust him ordered to strike harder.
class TBuilderStrategy : public TCarefulStrategy {
 public:
  std::string name() const override { return "builder"; }

 protected:
  void planDay(const TGameView& v) override {
    TCarefulStrategy::planDay(v);
    if (v.roomCount() < 2) return;
    planEquipment(v);
    planOrders(v);
    planStairs(v);
    planUpperRoom(v);
    planUpperTraps(v);
    planLearning(v);
  }

  int64_t upperTrapsWanted(const TGameView& v) const override {
    int64_t n = 0;
    for (size_t f = 1; f < 3; ++f)
      for (const TRoomView& r : v.rooms(f)) n += r.slot != 0 && !armed(r) ? 1 : 0;
    return n;
  }

 private:
  // A floor that has its rooms, or no room for another small one.
  static bool floorFull(const TGameView& v, size_t floor) {
    const std::vector<TRoomView> rooms = v.rooms(floor);
    if (rooms.empty()) return false;
    return rooms.size() >= (floor == 0 ? kRoomsWanted : kUpperRoomsWanted) ||
           !freeRoomSpot(v, floor, 5, 5, rooms.back());
  }

  static std::vector<std::string> toFloor(size_t floor) {
    return std::vector<std::string>(floor, kFloorSwitch);
  }

  void planConstruction(size_t floor, const std::vector<std::string>& steps) {
    planOne(kConstruction);
    for (const std::string& s : toFloor(floor)) planOne(s);
    for (const std::string& s : steps) planOne(s);
  }

  // The dearest treasure in store goes on the hero when he wears none.
  void planEquipment(const TGameView& v) {
    if (v.hero("equipped") >= 0) return;
    int64_t best = -1;
    for (size_t k = 0; k < item_table.size(); ++k)
      if (v.stock("items", k) > 0 && !storyTreasure(k) &&
          (best < 0 || item_table[k].price > item_table[static_cast<size_t>(best)].price))
        best = static_cast<int64_t>(k);
    if (best < 0) return;
    plan({kConstruction, "装備する", nameOf(item_table[static_cast<size_t>(best)]), "戻る"});
  }

  // A placed monster that trusts the hero enough strikes at 150 %.
  void planOrders(const TGameView& v) {
    const std::vector<TMonsterView> roster = v.roster();
    const TJsonValue& monsters = v.json()["hut"]["monsters"];
    for (const TRoomView& r : v.rooms(0)) {
      if (r.monster_slot < 0) continue;
      const TJsonValue& m = monsters.at(static_cast<size_t>(r.monster_slot));
      if (m["friendship"].number() <= kFriendshipFor150 || m["order"].number() >= kOrder150)
        continue;
      plan({kConstruction, "配置する", centreCell(r), "命令を変更する", "150％で攻撃", "戻る",
            "戻る"});
    }
  }

  // Stairs from the last room of a full floor to the next one.
  void planStairs(const TGameView& v) {
    for (size_t f = 0; f < 2; ++f) {
      const std::vector<TRoomView> rooms = v.rooms(f);
      if (!v.rooms(f + 1).empty()) continue;
      if (!floorFull(v, f) || budget_ < kStairsPrice + kBuildReserve) return;
      planConstruction(f, {"配置する", centreCell(rooms.back()), "階段を設置する", "戻る", "戻る"});
      budget_ -= kStairsPrice;
      return;
    }
  }

  // The largest learned kind the money allows goes beside the last room of the first upper
  // floor that is not full, linked to it.
  void planUpperRoom(const TGameView& v) {
    for (size_t f = 1; f < 3; ++f) {
      const std::vector<TRoomView> rooms = v.rooms(f);
      if (rooms.empty() || rooms.size() >= kUpperRoomsWanted) continue;
      const TJsonValue& builds = v.json()["stock"]["room_builds"];
      for (size_t k = room_kind_table.size(); k-- > 0;) {
        const TRoomKindData& kind = room_kind_table[k];
        if (kind.name.empty() || builds.at(k).number() <= 0 ||
            kind.build_price + 30 + kBuildReserve > budget_)
          continue;
        const std::optional<std::array<int64_t, 2>> spot =
            freeRoomSpot(v, f, kind.width, kind.height, rooms.back());
        if (!spot) continue;
        planConstruction(f, {"増築する", nameOf(kind), cellLabel((*spot)[0], (*spot)[1]),
                             "通路を作る", centreCell(rooms.back()),
                             cellLabel((*spot)[0] + kind.width / 2, (*spot)[1] + kind.height / 2),
                             "戻る"});
        budget_ -= kind.build_price + 30;
        return;
      }
      return;
    }
  }

  // Traps in store beyond what the first floor takes arm the upper rooms.
  void planUpperTraps(const TGameView& v) {
    int64_t spare = v.stockTotal("traps");
    for (const TRoomView& r : v.rooms(0))
      if (r.slot != 0 && !armed(r)) --spare;
    std::vector<int64_t> traps;
    for (size_t k = trap_table.size(); k-- > 0;)
      for (int64_t n = v.stock("traps", k); n > 0; --n) traps.push_back(static_cast<int64_t>(k));
    for (size_t f = 1; f < 3 && spare > 0; ++f)
      for (const TRoomView& r : v.rooms(f)) {
        if (r.slot == 0 || armed(r) || spare <= 0 || traps.empty()) continue;
        planConstruction(f, {"配置する", centreCell(r), "罠を仕掛ける",
                             nameOf(trap_table[static_cast<size_t>(traps.front())]), "戻る", "戻る"});
        traps.erase(traps.begin());
        --spare;
      }
  }

  // The next room kind the mentor teaches, with the day's last SP, once the first floor is full.
  void planLearning(const TGameView& v) {
    if (sp_ < 1 || !floorFull(v, 0)) return;
    const TJsonValue& builds = v.json()["stock"]["room_builds"];
    const int32_t highest = mentorHighestKind(static_cast<int32_t>(v.hero("stage")));
    for (size_t k = 1; k < room_kind_table.size() && static_cast<int32_t>(k) <= highest; ++k) {
      const TRoomKindData& kind = room_kind_table[k];
      if (builds.at(k).number() != -1) continue;
      if (kind.learn_price + kBuildReserve > budget_) return;
      plan({kMentor, "増築の知識", nameOf(kind), "帰る"});
      budget_ -= kind.learn_price;
      --sp_;
      return;
    }
  }
};

}  // namespace

std::unique_ptr<TStrategy> makeBuilderStrategy(const std::string& game_dir) {
  auto s = std::make_unique<TBuilderStrategy>();
  s->game_dir_ = game_dir;
  return s;
}
