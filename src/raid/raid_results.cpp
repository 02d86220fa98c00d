/*
 * Works out what a finished raid brings and enters it in the game's totals. settleRaid sums fees
 * and each member's part into a TRaidSettlement and updates the store's flags for the treasures
 * taken; raidReport puts the sums into words and applySettlement adds them to the day's totals and
 * the hero's experience. raidCleanUp resets the hit points and points that settleRaid reads, so it
 * has to come after it.
 */
#include "raid/raid_results.h"

#include <algorithm>
#include <cmath>

#include "raid/raid_texts.h"
#include "state/data_tables.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "state/unlocks.h"
#include "state/value_limits.h"
#include "text/cp932.h"

namespace {

constexpr int32_t kMembers = static_cast<int32_t>(TPartyData::kMembers);
constexpr int32_t kStoryRaidParty = 31;
constexpr int32_t kLastGuestParty = 33;
constexpr int32_t kStoryTakenStage = 8;
constexpr int32_t kLightStoneTakenStage = 17;

// The weight raised by one per cent for each of the visitor's points.
int32_t share(int32_t weight, int32_t points) {
  // A weight of 40 with 25 points gives 40 * 1.25 = 50. The points become a double before 100 is
  // added, so that sum cannot overflow.
  return heldRound(weight * ((static_cast<double>(points) + 100) * 0.01));
}

bool carries(const TRaidState& s, int32_t treasure) {
  return std::find(s.party.taken.begin(), s.party.taken.end(), treasure) != s.party.taken.end();
}

// A settlement total grows in 64 bits and is held to the int32 range.
void add(int32_t& total, int64_t amount) { total = heldToInt32(total + amount); }

// Adds one member's part to t, by ending, by kind and by whether it still has hit points. It also
// clears the points of fallen guests, because raidCleanUp later adds what is left to
// hero.guest_points.
void settleVisitor(TVisitorData& v, TRaidEnding ending, TRaidSettlement& t) {
  const bool stands = v.hp > 0;
  const bool guest = v.kind == kVisitorGuest;
  // A wipe-out takes every member's money and does not look at hit points.
  if (ending == TRaidEnding::WipedOut) {
    add(t.money, v.money);
    switch (v.kind) {
      case kVisitorMonster:
        add(t.reputation, v.reputation);
        add(t.anger, v.anger);
        break;
      case kVisitorThief:
        add(t.reputation, v.reputation);
        // Widening before the minus matters: negating the lowest int32 value would overflow.
        add(t.anger, -int64_t{v.anger});
        break;
      default:
        if (guest) v.points = 0;
        add(t.reputation, -int64_t{v.reputation});
        add(t.anger, -int64_t{v.anger});
        break;
    }
    return;
  }
  if (!stands) {
    // A fallen visitor leaves its money behind whatever the ending.
    add(t.money, v.money);
    if (guest) v.points = 0;
  }
  // Counts only below the Returned branch: in a Lost raid a fallen visitor of the default kinds
  // with reputation 15 costs 30.
  const int lost = ending == TRaidEnding::Lost ? 2 : 1;
  if (ending == TRaidEnding::Returned) {
    switch (v.kind) {
      case kVisitorMonster:
        add(t.reputation, stands ? -int64_t{v.reputation} : v.reputation);
        // A monster that gets home lowers the anger by its weighted share, so anger 20 with 50
        // points gives -30; a fallen one raises it by the plain 20.
        add(t.anger, stands ? -int64_t{share(v.anger, v.points)} : v.anger);
        break;
      case kVisitorThief:
        add(t.reputation, stands ? -int64_t{v.reputation} : v.reputation);
        add(t.anger, stands ? v.anger : -int64_t{v.anger});
        break;
      default:
        add(t.reputation, stands ? share(v.reputation, v.points) : -int64_t{v.reputation});
        add(t.anger, stands ? v.anger : -int64_t{v.anger});
        break;
    }
    return;
  }
  switch (v.kind) {
    case kVisitorMonster:
      add(t.anger, stands ? share(v.anger, v.points) : v.anger);
      break;
    case kVisitorThief:
      // Only a thief still standing takes money away; the money of a fallen one was added above.
      if (stands) add(t.money, -int64_t{v.money});
      break;
    default:
      if (stands) {
        add(t.reputation, -int64_t{share(v.reputation, v.points)});
      } else {
        add(t.reputation, -(int64_t{lost} * v.reputation));
        add(t.anger, -int64_t{v.anger});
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
  // Reached by Lost and by any value the switch does not name.
  return sj("パーティが遭難しました・・・\r助け出しましたが、少し怒り気味です・・・");
}

int32_t endingSound(TRaidEnding ending) {
  return ending == TRaidEnding::Returned ? kRaidSoundSuccess : kRaidSoundFail;
}

int32_t entryFee() {
  // The division drops the remainder: a sum of 57 gives 114 / 10 = 11, and the fee is 13.
  return heldToInt32((int64_t{treasureReputation()} + hero.reputation) * 2 / 10 + 2);
}

TRaidSettlement settleRaid(TRaidState& s, TRaidEnding ending) {
  // Each member present pays the fee, fallen or not, so four members at a fee of 13 bring 52
  // before their own parts are counted.
  TRaidSettlement t;
  for (int32_t i = 0; i < kMembers; ++i)
    if (memberOf(s, i) != nullptr) add(t.money, entryFee());
  for (int32_t i = 0; i < kMembers; ++i)
    if (TVisitorData* v = memberOf(s, i)) settleVisitor(*v, ending, t);

  const bool adventurers = s.party.id >= 20 && s.party.id <= 29;
  for (size_t i = 0; i < s.party.taken.size(); ++i) {
    const int32_t treasure = s.party.taken[i];
    // An entry of -1 is an empty slot. Other treasures that are no store kind must not be used as
    // an index into stock.items.
    if (treasure == -1 || !isStoreKind(treasure)) continue;
    uint8_t& flag = stock.items[static_cast<size_t>(treasure)];
    // A wipe-out sets the flag of each store treasure taken, and otherwise it is cleared. The
    // exception is the first slot of a party numbered 20 to 29 that returned, whose flag stays as
    // it was.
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
  // Three treasures are named at most, and the fourth slot only tells that there were more. An
  // index outside item_table leaves a blank line.
  for (size_t i = 0; i < 3; ++i) {
    const int32_t treasure = s.party.taken[i];
    if (treasure == -1) continue;
    if (treasure >= 0 && treasure < static_cast<int32_t>(kItemCapacity))
      text += item_table[static_cast<size_t>(treasure)].name;
    text += "\r";
  }
  if (s.party.taken[3] != -1) text += sj("  ほか・・・");
  return text;
}

void applySettlement(const TRaidSettlement& t) {
  day_reputation_change = heldToInt32(int64_t{day_reputation_change} + t.reputation);
  day_anger_change = heldToInt32(int64_t{day_anger_change} + t.anger);
  day_sales = heldToInt32(int64_t{day_sales} + t.money);
  // Reputation 30 at level 15 gives 3300 / 55 = 60 experience. A loss of reputation takes none
  // away, and the zero test guards the division at level -40.
  const int64_t level = int64_t{hero.level} + 40;
  if (t.reputation > 0 && level != 0)
    hero.exp = heldToInt32(hero.exp + int64_t{heldRound(t.reputation * 110.0 / level)});
}

void raidCleanUp(TRaidState& s) {
  if (s.party.id == kStoryRaidParty && carries(s, kStoryTreasure)) hero.stage = kStoryTakenStage;
  if (s.party.id == kLastGuestParty && carries(s, kLightStone)) hero.stage = kLightStoneTakenStage;
  // This has to come before the loop below, which adds up the points: in this party the first
  // member then counts 1 and the others 0, whatever they earned.
  if (s.party.id == kLastGuestParty)
    for (int32_t i = 0; i < kMembers; ++i)
      if (TVisitorData* v = memberOf(s, i)) v->points = i == 0 ? 1 : 0;
  for (int32_t i = 0; i < kMembers; ++i) {
    TVisitorData* v = memberOf(s, i);
    if (v == nullptr) continue;
    v->hp = v->hp_max;
    v->sp = v->sp_max;
    // The points are added before they are cleared, so a second call adds nothing for the same
    // members unless this is the last guest party, whose points are set anew.
    if (v->kind == kVisitorGuest) hero.guest_points += v->points;
    v->points = 0;
    v->hp_bonus = v->sp_bonus = v->attack_bonus = v->defence_bonus = v->speed_bonus = 0;
  }
}
