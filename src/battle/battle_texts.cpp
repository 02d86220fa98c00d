/*
 * Builds the battle's strings in CP932, with "\r" as the line break, from the figures passed in;
 * nothing is drawn or stored here.
 */
#include "battle/battle_texts.h"

#include "battle/battle_rules.h"
#include "text/cp932.h"

std::array<std::string, 9> battleCommandLabels(int32_t sp) {
  std::array<std::string, 9> labels;
  const std::array<std::string, 4> names{sj("攻撃"), sj("強撃"), sj("防御"), sj("逃走")};
  // A label keeps its action's number as its index even when others are missing: with 1 SP,
  // entries 0, 2 and 3 are filled and entry 1 stays empty, as do 4 to 8.
  for (int32_t c = 0; c < 4; ++c)
    if (commandOffered(sp, c)) labels[static_cast<size_t>(c)] = names[static_cast<size_t>(c)];
  return labels;
}

std::array<std::string, 9> battleCommandLines(const THeroStatus& hero) {
  std::array<std::string, 9> lines;
  lines[0] = sj("どうするか・・・？") + "\r" + "HP: " + std::to_string(hero.hp) + " / " +
             std::to_string(hero.hp_max + hero.hp_bonus) + "\r" + "SP: " + std::to_string(hero.sp) +
             " / " + std::to_string(hero.sp_max + hero.sp_bonus);
  lines[1] = sj("攻撃してみるか・・・");
  lines[2] = sj("思い切って行くか・・・");
  lines[3] = sj("防御しながら、スタミナの回復をするか・・・");
  lines[4] = sj("一旦、撤退するか・・・");
  return lines;
}

std::string battleAppearsText(const TMonsterData& m) { return m.name + sj("が現れた！！"); }
std::string battleVictoryText(const TMonsterData& m) { return m.name + sj("を倒した！！"); }
std::string battleExpText(int32_t gained) {
  return sj("ロスカルは") + std::to_string(gained) + sj("の経験値を得た。");
}
std::string battleDefeatText() { return sj("ロスカルは倒れた・・・"); }
