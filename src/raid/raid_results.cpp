/*
 * Turns the end of a raid into money, reputation and anger, and then carries these into the day's
 * totals, the hero and the store. settleRaid reads each visitor's HP and points, raidReport and
 * applySettlement use the totals it returns, and raidCleanUp refills HP and clears the points. The
 * clean-up must therefore come after the settlement, or fallen visitors would count as standing
 * and their bonus would be gone. The visitors, the stock flags and the hero are changed in place,
 * so running a step twice books it twice.
 */
#include "raid/raid_results.h"

#include <algorithm>
#include <cmath>

#include "raid/raid_texts.h"
#include "state/data_tables.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "text/cp932.h"

namespace {

constexpr int32_t kMembers = static_cast<int32_t>(TPartyData::kMembers);
constexpr int32_t kStoryRaidParty = 31;
constexpr int32_t kLastGuestParty = 33;
constexpr int32_t kStoryTakenStage = 8;
constexpr int32_t kLightStoneTakenStage = 17;

int32_t roundNear(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// The weight raised by one per cent for each of the visitor's points.
int32_t share(int32_t weight, int32_t points) {
  // A weight of 50 with 20 points gives 50 * 1.2 = 60.
  return roundNear(weight * ((points + 100) * 0.01));
}

bool carries(const TRaidState& s, int32_t treasure) {
  return std::find(s.party.taken.begin(), s.party.taken.end(), treasure) != s.party.taken.end();
}

void settleVisitor(TVisitorData& v, TRaidEnding ending, TRaidSettlement& t) {
  const bool stands = v.hp > 0;
  const bool guest = v.kind == kVisitorGuest;
  // A wiped-out party is booked without looking at HP or points, and each visitor's money stays in
  // the dungeon.
  if (ending == TRaidEnding::WipedOut) {
    t.money += v.money;
    switch (v.kind) {
      case kVisitorMonster:
        t.reputation += v.reputation;
        t.anger += v.anger;
        break;
      case kVisitorThief:
        t.reputation += v.reputation;
        t.anger -= v.anger;
        break;
      default:
        // The points are cleared here so that the clean-up has none to credit to the hero.
        if (guest) v.points = 0;
        t.reputation -= v.reputation;
        t.anger -= v.anger;
        break;
    }
    return;
  }
  if (!stands) {
    // A fallen visitor leaves its money behind whatever the ending.
    t.money += v.money;
    if (guest) v.points = 0;
  }
  const int lost = ending == TRaidEnding::Lost ? 2 : 1;
  if (ending == TRaidEnding::Returned) {
    switch (v.kind) {
      case kVisitorMonster:
        // A monster counts the other way round from ordinary visitors: its safe return costs
        // reputation and calms the anger, while its fall raises both.
        t.reputation += stands ? -v.reputation : v.reputation;
        t.anger += stands ? -share(v.anger, v.points) : v.anger;
        break;
      case kVisitorThief:
        t.reputation += stands ? -v.reputation : v.reputation;
        t.anger += stands ? v.anger : -v.anger;
        break;
      default:
        t.reputation += stands ? share(v.reputation, v.points) : -v.reputation;
        t.anger += stands ? v.anger : -v.anger;
        break;
    }
    return;
  }
  switch (v.kind) {
    case kVisitorMonster:
      t.anger += stands ? share(v.anger, v.points) : v.anger;
      break;
    case kVisitorThief:
      // A thief who is still standing makes off with its money. A fallen one has already left it
      // behind above, and neither changes reputation or anger in a lost party.
      if (stands) t.money -= v.money;
      break;
    default:
      if (stands) {
        t.reputation -= share(v.reputation, v.points);
      } else {
        // Only a lost party gets this far, so a fallen visitor with a reputation of 10 costs 20
        // here, against 10 when the party returns.
        t.reputation -= lost * v.reputation;
        t.anger -= v.anger;
      }
      break;
  }
}

}  // namespace

std::string endingLine(TRaidEnding ending) {
  switch (ending) {
    case TRaidEnding::WipedOut:
      return sj("パーティが全滅しました・・・");
    case TRaidEnding::Returned:
      return sj("パーティが帰還しました・・・");
    case TRaidEnding::Lost:
      break;
  }
  return sj("パーティが遭難しました・・・\r助け出しましたが、少し怒り気味です・・・");
}

int32_t endingSound(TRaidEnding ending) {
  return ending == TRaidEnding::Returned ? kRaidSoundSuccess : kRaidSoundFail;
}

// The division drops the fraction: a sum of 53 gives 106 / 10 = 10, plus 2, so 12.
int32_t entryFee() { return (treasureReputation() + hero.reputation) * 2 / 10 + 2; }

TRaidSettlement settleRaid(TRaidState& s, TRaidEnding ending) {
  TRaidSettlement t;
  // Each occupied slot pays on the way in, so the fee is booked whatever the ending.
  for (int32_t i = 0; i < kMembers; ++i)
    if (memberOf(s, i) != nullptr) t.money += entryFee();
  for (int32_t i = 0; i < kMembers; ++i)
    if (TVisitorData* v = memberOf(s, i)) settleVisitor(*v, ending, t);

  const bool adventurers = s.party.id >= 20 && s.party.id <= 29;
  for (size_t i = 0; i < s.party.taken.size(); ++i) {
    const int32_t treasure = s.party.taken[i];
    // Both tests come before the stock is indexed: -1 is an empty entry, and other kinds have no
    // flag to set here.
    if (treasure == -1 || !isStoreKind(treasure)) continue;
    uint8_t& flag = stock.items[static_cast<size_t>(treasure)];
    if (ending == TRaidEnding::WipedOut)
      flag = 1;
    else if (!(ending == TRaidEnding::Returned && adventurers && i == 0))
      flag = 0;
  }
  return t;
}

std::string raidReport(const TRaidState& s, TRaidEnding ending, const TRaidSettlement& t) {
  std::string text =
      sj("パーティ：") + s.party.name + "\r" + sj("獲得評価：") + std::to_string(t.reputation) +
      "pt\r" + sj("魔王の怒り：") + std::to_string(t.anger) + "pt\r" + sj("入手したお金：") +
      std::to_string(t.money) + sj("円") + "\r" +
      (ending == TRaidEnding::WipedOut ? sj("獲得アイテム：") : sj("損失アイテム：")) + "\r";
  for (size_t i = 0; i < 3; ++i) {
    const int32_t treasure = s.party.taken[i];
    if (treasure == -1) continue;
    if (treasure >= 0 && treasure < static_cast<int32_t>(kItemCapacity))
      text += item_table[static_cast<size_t>(treasure)].name;
    text += "\r";
  }
  // The fourth entry alone decides on the closing "and more", so this relies on the entries being
  // filled from the front.
  if (s.party.taken[3] != -1) text += sj("  ほか・・・");
  return text;
}

void applySettlement(const TRaidSettlement& t) {
  day_reputation_change += t.reputation;
  day_anger_change += t.anger;
  day_sales += t.money;
  // Only a gain teaches the hero: 12 reputation at level 4 gives 12 * 110 / 44 = 30 experience.
  // The level test keeps the divisor from being zero.
  if (t.reputation > 0 && hero.level + 40 != 0)
    hero.exp += roundNear(t.reputation * 110.0 / (hero.level + 40));
}

void raidCleanUp(TRaidState& s) {
  if (s.party.id == kStoryRaidParty && carries(s, kStoryTreasure)) hero.stage = kStoryTakenStage;
  if (s.party.id == kLastGuestParty && carries(s, kLightStone)) hero.stage = kLightStoneTakenStage;
  // This replaces the points the party earned and must run before the loop below, so the first
  // member is left with 1 point and the others with none.
  if (s.party.id == kLastGuestParty)
    for (int32_t i = 0; i < kMembers; ++i)
      if (TVisitorData* v = memberOf(s, i)) v->points = i == 0 ? 1 : 0;
  for (int32_t i = 0; i < kMembers; ++i) {
    TVisitorData* v = memberOf(s, i);
    if (v == nullptr) continue;
    v->hp = v->hp_max;
    v->sp = v->sp_max;
    // The points have to be credited before the next line clears them.
    if (v->kind == kVisitorGuest) hero.guest_points += v->points;
    v->points = 0;
    v->hp_bonus = v->sp_bonus = v->attack_bonus = v->defence_bonus = v->speed_bonus = 0;
  }
}
