/*
 * Computes one exchange of blows and its experience; the tired text that raidExchange puts in for
 * a fighter without SP is also the mark isTiredText looks for, so the two strings must keep
 * agreeing.
 */
#include "raid/raid_combat.h"

#include <cmath>

#include "battle/battle_rules.h"
#include "text/cp932.h"

double orderFactor(int32_t order) {
  switch (order) {
    case 0:
      return 0.1;
    case 1:
      return 0.5;
    case 3:
      return 1.5;
    case 4:
      return 2.0;
    default:
      return 1.0;
  }
}

std::string tiredText(const std::string& name) {
  return name + sj("はスタミナが切れて動けない・・・");
}

bool isTiredText(const std::string& text) {
  return text.find(sj("スタミナが切れて動けない")) != std::string::npos;
}

TRaidExchange raidExchange(const TMonsterData& m, const TVisitorData& l) {
  const int32_t base_to_visitor = battleDamage(m.attack, l.defence);
  const int32_t base_to_monster = battleDamage(l.attack, m.defence);
  // The monster's order scales both blows, so a stronger order also makes the visitor hit harder.
  const double f = orderFactor(m.order);
  TRaidExchange e;
  // With factor 0.5 and a base of 5, 2.5 rounds to the even 2 and the blow is 3.
  e.to_visitor = static_cast<int32_t>(std::nearbyint(f * base_to_visitor)) + 1;
  e.to_monster = static_cast<int32_t>(std::nearbyint(f * base_to_monster)) + 1;
  e.monster_text = m.name + sj("の攻撃　＞＞") + "\r" + l.name + sj("は") +
                   std::to_string(e.to_visitor) + sj("のダメージを受けた。");
  e.visitor_text = l.name + sj("の攻撃　＞＞") + "\r" + m.name + sj("は") +
                   std::to_string(e.to_monster) + sj("のダメージを受けた。");
  if (m.sp <= 0) {
    e.to_visitor = 0;
    e.monster_text = tiredText(m.name);
  }
  if (l.sp <= 0) {
    e.to_monster = 0;
    e.visitor_text = tiredText(l.name);
  }
  return e;
}

int32_t raidExp(int32_t level, int32_t x) {
  // A level of -5 would divide by zero; no monster reaches it.
  if (level + 5 == 0) return 0;
  // Level 10 and x = 7 give 30 / 15 * 7 = 14.
  return static_cast<int32_t>(std::nearbyint(30.0 / (level + 5) * x));
}
