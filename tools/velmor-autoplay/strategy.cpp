#include "strategy.h"

#include "builder_strategy.h"
#include "careful_strategy.h"
#include "planned_strategy.h"
#include "random_strategy.h"
#include "town_labels.h"

// Attacks while the points for it last, then runs.
std::string TStrategy::battleCommand(const TGameView& view) {
  for (const std::string& c : {kAttack, kStrongAttack, kFlee})
    if (view.offers(c)) return c;
  return {};
}

std::string TStrategy::answer(const TGameView& view) {
  const std::string& kind = view.waitKind();
  if (kind == "menu" || kind == "map_pick")
    return view.inBattle() ? battleCommand(view) : onMenu(view);
  if (view.targets().empty()) return kClickAnywhere;
  const size_t row = kind == "scene_choice" ? onChoice(view) : 0;
  return targetByIndex(row < view.targets().size() ? row : 0);
}

size_t TStrategy::onChoice(const TGameView& view) { return declineEnlargement(view); }

namespace {

// Opens the shop every day and lets every visitor in; builds nothing beyond what the shop needs
// to open at all.
class TIdleStrategy : public TPlannedStrategy {
 public:
  std::string name() const override { return "idle"; }

 protected:
  void planDay(const TGameView& v) override { planLinkedSecondRoom(v); }
};

// Builds what opening needs and turns away every visitor whose dismissal angers the demon lord
// (his monster parties), never calming him: the way to his game over.
class TRecklessStrategy : public TIdleStrategy {
 public:
  std::string name() const override { return "reckless"; }
  size_t onChoice(const TGameView& v) override {
    const std::vector<TTarget>& rows = v.targets();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].label.find(kAngersTheLord) != std::string::npos) return i;
    return TIdleStrategy::onChoice(v);
  }

 private:
  static constexpr const char* kAngersTheLord = "魔王様が怒り";
};

}  // namespace

size_t declineEnlargement(const TGameView& v) {
  const std::vector<TTarget>& rows = v.targets();
  if (rows.empty() || rows.front().label.find("増築する") == std::string::npos) return 0;
  return rows.size() - 1;
}

std::unique_ptr<TStrategy> makeStrategy(const std::string& name, const std::string& game_dir,
                                        uint64_t seed) {
  if (name == "idle") return std::make_unique<TIdleStrategy>();
  if (name == "reckless") return std::make_unique<TRecklessStrategy>();
  if (name == "random") return std::make_unique<TRandomStrategy>(seed, false);
  if (name == "careful") return makeCarefulStrategy(game_dir);
  if (name == "builder") return makeBuilderStrategy(game_dir);
  if (name == "greedy") return makeGreedyStrategy();
  return nullptr;
}
