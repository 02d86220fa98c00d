#pragma once
// The careful keeper: small rooms on the first floor linked in a chain, a trap in every room,
// the strongest monsters that fit, the story's ruins when he should win, and the mentor's calm.
// The builder keeper plays on from it.
#include <algorithm>
#include <array>
#include <optional>

#include "battle_odds.h"
#include "dungeon_plan.h"
#include "game_tables.h"
#include "hut_plan.h"
#include "planned_strategy.h"
#include "state/unlocks.h"
#include "town_labels.h"


inline constexpr size_t kRoomsWanted = 8;  // the entrance and seven rooms on the first floor
inline constexpr int64_t kSmallRoom = 0;
inline constexpr int64_t kCalmPrice = 200;  // the mentor's calming of the demon lord
inline constexpr int64_t kCalmFrom = 40;    // anger at which the keeper pays for calm
inline constexpr int64_t kHealPrice = 50;   // the mentor's healing of the hero
inline constexpr int64_t kHealPoints = 30;
inline constexpr int64_t kHiddenBoxBudget = 1500;  // the most the stone's box may cost
inline constexpr int64_t kHutKept = 5;             // the hut is enlarged up to this many places

inline std::string priceStep(const char* kind, int64_t limit) {
  return std::string("@") + kind + ":" + std::to_string(limit);
}

inline TFighter fighterOf(const TMonsterData& m) { return {m.hp_max, m.sp_max, m.attack, m.defence}; }

class TCarefulStrategy : public TPlannedStrategy {
 public:
  std::string name() const override { return "careful"; }

  std::string battleCommand(const TGameView& v) override {
    const TJsonValue& b = v.json()["battle"];
    const int64_t hp = b["hero_hp"].number(), hp_max = v.hero("hp_max") + v.hero("hp_bonus");
    if (hp * 4 < hp_max && v.offers(kFlee)) return kFlee;
    for (const std::string& c : {kStrongAttack, kAttack, kFlee})
      if (v.offers(c)) return c;
    return {};
  }

  size_t onChoice(const TGameView& v) override {
    const std::vector<TTarget>& rows = v.targets();
    // A monster's level: its blows thin the parties fastest.
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].label.find("打ち込み稽古") != std::string::npos) return i;
    // The witch comes for the light stone, and a found stone ends the game even if her party
    // falls after: let her in only as the day's first visitor, while every room before the
    // stone's holds an armed trap and half of them or more a monster fit to fight.
    if (rows.size() == 2 && rows[1].label.find("お断りする") != std::string::npos &&
        v.hero("stage") == 14)
      return v.visitsToday() <= 1 && roomsBeforeTheLastGuarded(v) ? 0 : 1;
    if (rows.empty() || rows.front().label.find("増築する") == std::string::npos) return 0;
    return v.hutCapacity() < kHutKept ? 0 : rows.size() - 1;
  }

  std::string onMenu(const TGameView& v) override {
    if (v.stateName() == "capture_release") return targetByIndex(releaseChoice(v));
    return TPlannedStrategy::onMenu(v);
  }

 protected:
  void planDay(const TGameView& v) override {
    tables_ready_ = tables_ready_ || loadGameTables(game_dir_);
    added_room_ = false;
    planLinkedSecondRoom(v);
    if (v.roomCount() < 2) return;
    budget_ = v.hero("money") - reserve(v);
    sp_ = v.hero("sp");
    healed_ = false;
    planMentor(v);
    planRoom(v);
    planPurchases(v);
    planFurnishing(v);
    planExcursions(v);
  }

  std::string resolveOwn(const TGameView& v, const std::string& step) override {
    // "@trap:LIMIT", "@box:LIMIT", "@item:LIMIT": the dearest offered entry within the limit.
    const size_t colon = step.find(':');
    const std::string kind = step.substr(1, colon - 1);
    const int64_t limit = std::stoll(step.substr(colon + 1));
    if (kind == "hidden") return hiddenBox(v, limit);
    std::string best;
    int64_t best_price = -1, last_price = -1;
    for (const TTarget& t : v.targets()) {
      const int64_t price = priceOf(kind, t.label);
      if (price >= 0) last_price = price;
      if (price >= 0 && price <= limit && price > best_price) {
        best = t.label;
        best_price = price;
      }
    }
    // The goods are listed from the cheapest up: a later page may hold a better one.
    if (last_price >= 0 && last_price <= limit && v.offers(kNextPage)) return kNextPage;
    return best;
  }

  // Traps wanted beyond those of the first floor's rooms: bought with them.
  virtual int64_t upperTrapsWanted(const TGameView& v) const {
    (void)v;
    return 0;
  }

  // What the month's end will ask, and a little more.
  static int64_t reserve(const TGameView& v) {
    int64_t feed = 0;
    for (const TMonsterView& m : v.roster()) feed += m.feed;
    return feed + (v.hero("anger") / 10) * 5 + 5 + v.json()["hut"]["tax"].number() + 30;
  }

  // The box hardest to find among those offered within `limit`, looking through every page.
  static std::string hiddenBox(const TGameView& v, int64_t limit) {
    std::string best;
    int64_t best_rate = INT64_MAX, last_price = -1;
    for (const TTarget& t : v.targets())
      for (const TBoxData& b : box_table)
        if (!b.name.empty() && nameOf(b) == t.label) {
          last_price = b.price;
          if (b.price <= limit && b.find_rate < best_rate) {
            best = t.label;
            best_rate = b.find_rate;
          }
        }
    if (last_price >= 0 && last_price <= limit && v.offers(kNextPage)) return kNextPage;
    return best;
  }

  static int64_t priceOf(const std::string& kind, const std::string& label) {
    if (kind == "trap") {
      for (const TTrapData& t : trap_table)
        if (!t.name.empty() && nameOf(t) == label) return t.price;
    } else if (kind == "box") {
      for (const TBoxData& b : box_table)
        if (!b.name.empty() && nameOf(b) == label) return b.price;
    } else if (kind == "item") {
      for (size_t i = 0; i < item_table.size(); ++i)
        if (!item_table[i].name.empty() && nameOf(item_table[i]) == label && !storyTreasure(i))
          return item_table[i].price;
    }
    return -1;
  }

  // The crown, the stone and the last ruin's prize are never bought or boxed as plain goods.
  static bool storyTreasure(size_t i) {
    return i == kStoryTreasure || i == kLightStone ||
           static_cast<int32_t>(i) == ruin_table[kLastRuin].treasure;
  }

  // Whether treasure `t` is in store, worn or in a room.
  static bool inUse(const TGameView& v, int64_t t) {
    if (v.stock("items", static_cast<size_t>(t)) > 0 || v.hero("equipped") == t) return true;
    for (size_t f = 0; f < 3; ++f)
      for (const TRoomView& r : v.rooms(f))
        if (r.treasure == t) return true;
    return false;
  }

  // The mentor calms the demon lord when his anger climbs, and before the last ruin heals the
  // hero to full.
  void planMentor(const TGameView& v) {
    const int64_t anger = v.hero("anger");
    const int64_t calms =
        anger < kCalmFrom ? 0 : std::min((anger - 10) / 10, (budget_ + 60) / kCalmPrice);
    int64_t heals = 0;
    if (v.hero("stage") == 15) {
      const int64_t missing = v.hero("hp_max") + v.hero("hp_bonus") - v.hero("hp");
      heals = std::min((missing + kHealPoints - 1) / kHealPoints,
                       (budget_ - calms * kCalmPrice) / kHealPrice);
    }
    if ((calms <= 0 && heals <= 0) || sp_ <= 0) return;
    planOne(kMentor);
    for (int64_t i = 0; i < calms; ++i) planOne("魔王の怒りを沈静");
    for (int64_t i = 0; i < heals; ++i) planOne("ＨＰを回復する");
    planOne("帰る");
    budget_ -= std::max<int64_t>(0, calms) * kCalmPrice + std::max<int64_t>(0, heals) * kHealPrice;
    healed_ = heals > 0;
    --sp_;
  }

  // The next small room goes where it fits nearest to the last one, linked to it.
  void planRoom(const TGameView& v) {
    const std::vector<TRoomView> rooms = v.rooms(0);
    const int64_t builds = v.json()["stock"]["room_builds"].at(kSmallRoom).number();
    const int64_t price = room_kind_table[kSmallRoom].build_price;
    if (builds <= 0 || rooms.size() >= kRoomsWanted || budget_ < price + 40) return;
    const std::optional<std::array<int64_t, 2>> spot = freeSmallRoomSpot(v, rooms.back());
    if (!spot) return;
    plan({kConstruction, "増築する", "小部屋", cellLabel((*spot)[0], (*spot)[1]), "通路を作る",
          centreCell(rooms.back()), cellLabel((*spot)[0] + 2, (*spot)[1] + 2), "戻る"});
    budget_ -= price;
    added_room_ = true;
  }

  // Traps for the rooms that lack one, a box and a treasure for those that lack them once the
  // money allows, and the boxes the story treasures need.
  void planPurchases(const TGameView& v) {
    if (sp_ <= 0 || budget_ < 12) return;
    const std::vector<TRoomView> rooms = v.rooms(0);
    const int64_t stage = v.hero("stage");
    int64_t no_trap = added_room_ ? 1 : 0, no_box = 0;
    for (size_t i = 1; i < rooms.size(); ++i) {
      no_trap += armed(rooms[i]) ? 0 : 1;
      no_box += rooms[i].box ? 0 : 1;
    }
    // With money to spare, the cheapest trap in the rooms gives way to a better one.
    int64_t cheapest = -1;
    for (size_t i = 1; i < rooms.size(); ++i)
      if (rooms[i].trap && (cheapest < 0 || trapPrice(rooms[i]) < trapPrice(rooms[cheapest])))
        cheapest = static_cast<int64_t>(i);
    if (no_trap <= 0 && cheapest > 0 && budget_ >= 8 * trapPrice(rooms[cheapest]) + 200)
      no_trap = 1;
    no_trap += upperTrapsWanted(v);
    no_trap -= v.stockTotal("traps");
    no_box -= v.stockTotal("boxes");
    std::vector<std::string> buys;
    int64_t money = budget_;
    if (no_trap > 0) {
      const int64_t each = money / no_trap;
      for (int64_t i = 0; i < no_trap && each >= 12; ++i) {
        buys.insert(buys.end(), {"罠を買う", priceStep("trap", each)});
        money -= each;
      }
    }
    const bool story_box = storyBoxWanted(v, stage);
    // The crown must be found by the party that comes for it: the plainest box. The stone must
    // not be: the box hardest to find that the money allows.
    if (story_box && v.stockTotal("boxes") == 0) {
      const bool crown = stage <= 7;
      const int64_t limit =
          crown ? box_table[0].price : std::clamp<int64_t>(money / 2, 40, kHiddenBoxBudget);
      buys.insert(buys.end(), {"宝箱を買う", priceStep(crown ? "box" : "hidden", limit)});
      money -= limit;
    }
    // Boxes with a treasure draw a fee from the treasures' fame; only worth it with money over.
    if (no_box > 0 && money >= 600 && stage >= 2) {
      buys.insert(buys.end(), {"宝箱を買う", priceStep("box", money / 4)});
      money -= money / 4;
      if (v.stockTotal("items") == 0)
        buys.insert(buys.end(), {"お宝を買う", priceStep("item", money / 3)});
    }
    if (buys.empty()) return;
    planOne(kTrader);
    for (const std::string& b : buys) planOne(b);
    planOne("帰る。");
    budget_ = money;
    --sp_;
  }

  static int64_t trapPrice(const TRoomView& r) {
    return r.trap ? trap_table[static_cast<size_t>(r.trap_kind)].price : 0;
  }

  // The stone lies in a room only while the story asks for it there: for the fame that opens
  // stage 14 and for the witch's visits, each of which needs the reputation as well.
  static bool stoneWanted(const TGameView& v) {
    const int64_t stage = v.hero("stage"), rep = v.hero("reputation");
    return (stage == 13 && rep >= 405) || (stage == 14 && rep > 360);
  }

  static bool storyBoxWanted(const TGameView& v, int64_t stage) {
    if (stage >= 6 && stage <= 7) return v.stock("items", kStoryTreasure) > 0;
    if (stage >= 13 && stage <= 14) return stoneWanted(v) && v.stock("items", kLightStone) > 0;
    return false;
  }

  // Each room after the first: a trap, the strongest waiting monster that fits when its own is
  // missing or worn out, and a box with a treasure; the story treasures in their rooms.
  void planFurnishing(const TGameView& v) {
    const std::vector<TRoomView> rooms = v.rooms(0);
    if (rooms.size() < 2) return;
    std::vector<TMonsterView> roster = v.roster();
    std::vector<bool> waiting;
    for (const TMonsterView& m : roster) waiting.push_back(!m.placed);
    std::vector<int64_t> traps;
    for (size_t k = 0; k < trap_table.size(); ++k)
      for (int64_t n = v.stock("traps", k); n > 0; --n) traps.push_back(static_cast<int64_t>(k));
    std::sort(traps.begin(), traps.end(), [](int64_t a, int64_t b) {
      return trap_table[static_cast<size_t>(a)].price > trap_table[static_cast<size_t>(b)].price;
    });
    int64_t boxes = v.stockTotal("boxes");
    std::vector<int64_t> items;
    for (size_t k = 0; k < item_table.size(); ++k)
      if (v.stock("items", k) > 0 && !storyTreasure(k)) items.push_back(static_cast<int64_t>(k));

    const int64_t stage = v.hero("stage");
    int64_t story = -1;
    if (stage >= 6 && stage <= 7 && v.stock("items", kStoryTreasure) > 0) story = kStoryTreasure;
    if (stoneWanted(v) && v.stock("items", kLightStone) > 0) story = kLightStone;

    for (size_t i = 1; i < rooms.size(); ++i) {
      const TRoomView& r = rooms[i];
      std::vector<std::string> steps;
      if (!traps.empty() &&
          (!armed(r) || trapPrice(r) * 2 < trap_table[static_cast<size_t>(traps[0])].price)) {
        steps.insert(steps.end(),
                     {"罠を仕掛ける", nameOf(trap_table[static_cast<size_t>(traps[0])])});
        traps.erase(traps.begin());
      }
      const bool worn =
          r.monster_slot >= 0 && roster[static_cast<size_t>(r.monster_slot)].hp * 3 <
                                     roster[static_cast<size_t>(r.monster_slot)].hp_max;
      if (r.monster_slot < 0 || worn) {
        const std::optional<size_t> pick = bestWaiting(roster, waiting);
        if (pick) {
          size_t nth = 0;
          for (size_t k = 0; k < *pick; ++k) nth += waiting[k] ? 1 : 0;
          if (worn) {
            steps.insert(steps.end(), {"モンスター配置", "モンスターを戻す"});
            waiting[static_cast<size_t>(r.monster_slot)] = true;
          }
          steps.insert(steps.end(), {"モンスター配置", nthEntry(nth)});
          waiting[*pick] = false;
        }
      }
      const bool last = i + 1 == rooms.size();
      if (story >= 0 && last && boxes > 0) {
        steps.insert(
            steps.end(),
            {"宝を置く", story == kStoryTreasure ? kFirstGoods : priceStep("hidden", 99999),
             nameOf(item_table[static_cast<size_t>(story)])});
        --boxes;
        story = -1;
      } else if (!r.box && boxes > (story >= 0 ? 1 : 0) && !items.empty()) {
        steps.insert(steps.end(),
                     {"宝を置く", kFirstGoods, nameOf(item_table[static_cast<size_t>(items[0])])});
        items.erase(items.begin());
        --boxes;
      }
      if (steps.empty()) continue;
      plan({kConstruction, "配置する", centreCell(r)});
      for (const std::string& s : steps) planOne(s);
      plan({"戻る", "戻る"});
    }
  }

  // The day's SP after the errands: the story's ruins when the hero can take them, else the
  // hardest fight he should win, on a capture ground while the hut can take better monsters.
  void planExcursions(const TGameView& v) {
    const int64_t hp_max = v.hero("hp_max") + v.hero("hp_bonus");
    TFighter hero{healed_ ? hp_max : v.hero("hp"), sp_ - 1,
                  v.hero("attack") + v.hero("attack_bonus"),
                  v.hero("defence") + v.hero("defence_bonus")};
    const int64_t stage = v.hero("stage"), rep = v.hero("reputation");
    while (sp_ >= 2) {
      hero.sp = sp_ - 1;
      std::optional<size_t> story_ruin;
      if (stage >= 6 && stage <= 7 && !inUse(v, kStoryTreasure)) story_ruin = 2;
      if (stage >= 11 && stage <= 15 && !inUse(v, kLightStone)) story_ruin = 6;
      if (stage == 15 && inUse(v, kLightStone)) story_ruin = kLastRuin;
      if (story_ruin && ruinOpen(*story_ruin, stage, rep) &&
          heroShouldWin(
              hero,
              fighterOf(monster_table[static_cast<size_t>(ruin_table[*story_ruin].guardian)]))) {
        plan({kRuins, nameOf(ruin_table[*story_ruin])});
        --sp_;
        hero.hp /= 2;
        continue;
      }
      // Before the last ruin the hero keeps his strength for it.
      if (stage == 15) break;
      // The best capture ground whose strongest kind the hero beats.
      std::optional<size_t> ground;
      for (size_t g = 0; g < 10; ++g) {
        if (capture_table[g].name.empty() || stage < kCaptureStage[g] ||
            rep < capture_table[g].min_reputation)
          continue;
        if (heroShouldWin(
                hero, fighterOf(monster_table[static_cast<size_t>(capture_table[g].last_kind)])))
          ground = g;
      }
      std::optional<size_t> ruin;
      for (size_t r = 0; r < 10; ++r) {
        if (ruin_table[r].name.empty() || !ruinOpen(r, stage, rep) || r == kLastRuin) continue;
        if (heroShouldWin(hero,
                          fighterOf(monster_table[static_cast<size_t>(ruin_table[r].guardian)])))
          ruin = r;
      }
      if (ground &&
          (v.hutCount() < v.hutCapacity() || !ruin ||
           catchBetter(v, monster_table[static_cast<size_t>(capture_table[*ground].first_kind)]))) {
        plan({kCapture, nameOf(capture_table[*ground])});
      } else if (ruin) {
        plan({kRuins, nameOf(ruin_table[*ruin])});
      } else {
        break;
      }
      --sp_;
      hero.hp = hero.hp * 2 / 3;
    }
  }

  static bool ruinOpen(size_t r, int64_t stage, int64_t rep) {
    return stage >= kRuinStage[r] && rep >= ruin_table[r].min_reputation;
  }

  int64_t budget_ = 0, sp_ = 0;
  bool added_room_ = false, tables_ready_ = false, healed_ = false;

 public:
  std::string game_dir_;
};

