#include "strategy.h"

#include "careful_strategy.h"
#include "planned_strategy.h"
#include "town_labels.h"

// Attacks while the points for it last, then runs.
std::string TStrategy::battleCommand(const TGameView& view) {
  for (const std::string& c : {kAttack, kStrongAttack, kFlee})
    if (view.offers(c)) return c;
  return {};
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

}  // namespace

size_t declineEnlargement(const TGameView& v) {
  const std::vector<TTarget>& rows = v.targets();
  if (rows.empty() || rows.front().label.find("増築する") == std::string::npos) return 0;
  return rows.size() - 1;
}

std::unique_ptr<TStrategy> makeStrategy(const std::string& name, const std::string& game_dir) {
  if (name == "idle") return std::make_unique<TIdleStrategy>();
  if (name == "careful") return makeCarefulStrategy(game_dir);
  if (name == "greedy") return makeGreedyStrategy();
  return nullptr;
}
