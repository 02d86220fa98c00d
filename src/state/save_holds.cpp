/*
 * Clamps the running numbers of a decoded save to a range symmetric around zero and records each
 * change. One THolder is passed through the hero, stock, dungeon and hut in turn and appends to a
 * single list, so the entries come out in that order. Field names are built on the way from a
 * prefix such as hut.monsters[3] and a member name. When the visited numbers are all in range, the
 * records stay unchanged and the list is empty.
 */
#include "state/save_holds.h"

#include "state/save_file.h"
#include "state/value_limits.h"

namespace {

// Keeps a reference to the caller's list, which must outlive it.
class THolder {
 public:
  explicit THolder(std::vector<TSaveHold>& out) : out_(out) {}

  // A fighting figure, level, experience or count of a few thousand in play; it may fall
  // below zero (HP after a blow, a cursed bonus).
  void figure(const std::string& field, int32_t& v) { hold(field, v, kFigureLimit); }
  // Money, anger, taxes and the counters of visits and points.
  void amount(const std::string& field, int32_t& v) { hold(field, v, kAmountLimit); }

 private:
  // The range runs from -limit to limit, so negative amounts pass too. With limit 99999,
  // 2147483647 becomes 99999 and -200000 becomes -99999.
  void hold(const std::string& field, int32_t& v, int32_t limit) {
    const int32_t now = std::clamp(v, -limit, limit);
    if (now == v) return;
    // Recorded before v is overwritten, while the old value is still there.
    out_.push_back({field, v, now});
    v = now;
  }

  std::vector<TSaveHold>& out_;
};

void holdCombat(THolder& h, const std::string& who, TCombatStats& c) {
  h.figure(who + ".hp", c.hp);
  h.figure(who + ".hp_max", c.hp_max);
  h.figure(who + ".hp_bonus", c.hp_bonus);
  h.figure(who + ".sp", c.sp);
  h.figure(who + ".sp_max", c.sp_max);
  h.figure(who + ".sp_bonus", c.sp_bonus);
  h.figure(who + ".attack", c.attack);
  h.figure(who + ".attack_bonus", c.attack_bonus);
  h.figure(who + ".defence", c.defence);
  h.figure(who + ".defence_bonus", c.defence_bonus);
  h.figure(who + ".speed", c.speed);
  h.figure(who + ".speed_bonus", c.speed_bonus);
}

// THeroStatus derives from TCombatStats, so it goes to holdCombat as it is. Day and equipped are
// not clamped here because the load checks refuse bad ones; stage is left as read.
void holdHero(THolder& h, THeroStatus& r) {
  holdCombat(h, "hero", r);
  h.figure("hero.exp", r.exp);
  h.figure("hero.level", r.level);
  h.amount("hero.money", r.money);
  h.amount("hero.anger", r.anger);
  h.figure("hero.reputation", r.reputation);
  h.amount("hero.shop_visits", r.shop_visits);
  h.amount("hero.mentor_visits", r.mentor_visits);
  h.amount("hero.guest_points", r.guest_points);
}

void holdMonster(THolder& h, const std::string& who, TMonsterData& m) {
  h.figure(who + ".hp", m.hp);
  h.figure(who + ".hp_max", m.hp_max);
  h.figure(who + ".sp", m.sp);
  h.figure(who + ".sp_max", m.sp_max);
  h.figure(who + ".attack", m.attack);
  h.figure(who + ".defence", m.defence);
  h.figure(who + ".speed", m.speed);
  h.figure(who + ".size", m.size);
  h.figure(who + ".exp", m.exp);
  h.figure(who + ".level", m.level);
  h.figure(who + ".feed", m.feed);
  h.figure(who + ".friendship", m.friendship);
}

}  // namespace

std::vector<TSaveHold> holdSaveValues(TSaveRecords& r) {
  std::vector<TSaveHold> out;
  THolder h(out);
  holdHero(h, r.hero);
  for (size_t k = 0; k < r.stock.room_builds.size(); ++k)
    h.figure("stock.room_builds[" + std::to_string(k) + "]", r.stock.room_builds[k]);
  for (size_t f = 0; f < r.dungeon.rooms.size(); ++f)
    for (size_t s = 0; s < r.dungeon.rooms[f].size(); ++s)
      h.figure("dungeon.rooms[" + std::to_string(f) + "][" + std::to_string(s) + "].trap_uses",
               r.dungeon.rooms[f][s].trap_uses);
  h.amount("hut.tax", r.hut.tax);
  // Only the roster's own entries: the rest are zero bytes that play never reads.
  for (size_t i = 0; i < r.hut.count && i < r.hut.monsters.size(); ++i)
    holdMonster(h, "hut.monsters[" + std::to_string(i) + "]", r.hut.monsters[i]);
  return out;
}

std::string saveHoldText(const TSaveHold& hold) {
  return hold.field + " " + std::to_string(hold.was) + " held to " + std::to_string(hold.now);
}
