/*
 * Holds the mentor's texts and the rules of what he sells, apart from the screens that show them.
 * A visit takes its scenes first and then asks for one deal at a time: mentorService for the
 * hero's own values, learnKind for a kind listed by teachableKinds, healMonster for a roster
 * entry. A paid deal changes hero, stock or hut on the spot and comes back with a flash; a refusal
 * has a message only, and a choice out of range gives an empty deal.
 */
#include "flow/excursion/mentor.h"

#include <algorithm>
#include <array>

#include "state/data_tables.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "text/cp932.h"

// Built on the first call and kept, so the reference stays valid. Line i + 1 belongs to entry i of
// mentorLabels, and the entry numbers are the case numbers of stateMentorServices, so the three
// must change together.
const std::vector<std::string>& mentorLines() {
  static const std::vector<std::string> lines{
      sj("フォッフォッフォ・・・"),
      sj("ＨＰを50円で30回復してやろう。"),
      sj("ＳＰを150円で5回復してやろう。"),
      sj("魔王の怒りを200円で10静めてやろう。"),
      sj("増築の知識を教えてやろう。"),
      sj("捕獲したモンスターのＨＰを50円で30回復してやろう。"),
      sj("帰るのか・・・"),
  };
  return lines;
}

const std::vector<std::string>& mentorLabels() {
  static const std::vector<std::string> labels{
      sj("ＨＰを回復する"), sj("ＳＰを回復する"), sj("魔王の怒りを沈静"),
      sj("増築の知識"),     sj("魔物を回復する"), sj("帰る"),
  };
  return labels;
}

std::vector<std::string> takeMentorScenes() {
  std::vector<std::string> scenes;
  // Scene n waits for this many earlier visits.
  static constexpr std::array<int32_t, 2> kThresholds{0, 2};
  // Stops at the first scene not yet seen, so a visit plays one numbered scene at most and keeps
  // their order. With scene 0 seen and one earlier visit, scene 1 still lacks a visit and nothing
  // is added.
  for (size_t n = 0; n < 10; ++n) {
    if (hero.mentor_scenes[n] != 0) continue;
    if (n < kThresholds.size() && hero.mentor_visits >= kThresholds[n]) {
      scenes.push_back(sj("アイツ") + std::to_string(n));
      hero.mentor_scenes[n] = 1;
    }
    break;
  }
  // New room kinds come at these stages; flags 10..13 remember each.
  static constexpr std::array<int32_t, 4> kNewKindStages{5, 9, 12, 15};
  for (size_t i = 0; i < kNewKindStages.size(); ++i) {
    if (hero.stage != kNewKindStages[i] || hero.mentor_scenes[10 + i] != 0) continue;
    scenes.push_back(sj("アイツ新入荷"));
    hero.mentor_scenes[10 + i] = 1;
  }
  return scenes;
}

std::string tooDearText() { return sj("我らが秘術は安くはない・・・(Please Click!!)"); }

namespace {

constexpr TColor kWhiteFlash{255, 255, 255};
constexpr TColor kYellowFlash{255, 255, 0};
constexpr TColor kRedFlash{255, 0, 0};

std::string shownText() { return sj("我らが秘術を見るがいい・・・(Please Click!!)"); }
std::string taughtText() { return sj("我らが秘術を知るがいい・・・(Please Click!!)"); }

// Raises value by amount up to cap; a value already above the cap (a treasure taken off) is
// kept, so that paying never takes anything away.
int32_t raised(int32_t value, int32_t amount, int64_t cap) {
  // With a cap of 100, 90 + 30 gives 100, while 120 stays 120 because the old value wins over the
  // capped sum.
  const int64_t up = std::min<int64_t>(static_cast<int64_t>(value) + amount, cap);
  return static_cast<int32_t>(
      std::clamp<int64_t>(std::max<int64_t>(up, value), INT32_MIN, INT32_MAX));
}

bool pay(int32_t price) {
  // Money equal to the price is enough. Callers check their argument first, since true means the
  // money is gone.
  if (hero.money < price) return false;
  hero.money -= price;
  return true;
}

}  // namespace

TMentorDeal mentorService(int32_t choice) {
  static constexpr std::array<int32_t, 3> kPrices{kHpServicePrice, kSpServicePrice,
                                                  kAngerServicePrice};
  if (choice < 0 || choice > 2) return {};
  if (!pay(kPrices[static_cast<size_t>(choice)])) return {tooDearText(), std::nullopt};
  switch (choice) {
    case 0:
      hero.hp = raised(hero.hp, kHpServiceAmount, int64_t{hero.hp_max} + hero.hp_bonus);
      return {shownText(), kWhiteFlash};
    case 1:
      hero.sp = raised(hero.sp, kSpServiceAmount, int64_t{hero.sp_max} + hero.sp_bonus);
      return {shownText(), kYellowFlash};
    default:
      // 25 becomes 15 and 7 becomes 0; an anger already below 0 stays as it is.
      hero.anger = hero.anger > kAngerServiceAmount ? hero.anger - kAngerServiceAmount
                                                    : std::min(hero.anger, 0);
      return {shownText(), kRedFlash};
  }
}

std::vector<int32_t> teachableKinds() {
  std::vector<int32_t> kinds;
  const int32_t highest = mentorHighestKind(hero.stage);
  // -1 in room_builds marks a kind not yet learned. The second bound keeps k inside room_builds
  // should the stage allow more kinds than it holds.
  for (int32_t k = 0; k <= highest && static_cast<size_t>(k) < stock.room_builds.size(); ++k)
    if (stock.room_builds[static_cast<size_t>(k)] == -1) kinds.push_back(k);
  return kinds;
}

TMentorDeal learnKind(int32_t kind) {
  if (kind < 0 || static_cast<size_t>(kind) >= stock.room_builds.size()) return {};
  const TRoomKindData& r = room_kind_table[static_cast<size_t>(kind)];
  if (!pay(r.learn_price)) return {tooDearText(), std::nullopt};
  // Replaces the -1 that teachableKinds looks for. Only the range was checked above, so kind has
  // to come from that list.
  stock.room_builds[static_cast<size_t>(kind)] = r.builds;
  return {taughtText(), kRedFlash};
}

bool healingAffordable() { return hero.money >= kHealingPrice; }

TMentorDeal healMonster(int32_t i) {
  if (i < 0 || i >= hut.count || i >= kRosterSlots) return {};
  TMonsterData& m = hut.monsters[static_cast<size_t>(i)];
  // Comes before pay, so a monster at full HP costs nothing.
  if (m.hp >= m.hp_max) return {sj("回復の必要は無いようだが・・・(Please Click!!)"), std::nullopt};
  if (!pay(kHealingPrice)) return {tooDearText(), std::nullopt};
  m.hp = raised(m.hp, kHealingAmount, m.hp_max);
  return {taughtText(), kRedFlash};
}
