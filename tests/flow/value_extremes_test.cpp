// Every number of a save at both ends of its 32 bits, and every number of the tables at the
// ends the loader lets through, is either refused or held at load, and then goes through a
// battle, a raid, the end of a day and a month. The sanitizer build stops at any overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_bookkeeping.h"
#include "battle/battle_rules.h"
#include "battle/battle_status.h"
#include "dungeon/corridor_digging.h"
#include "dungeon/grid_fixture.h"
#include "flow/shop_day/day_totals.h"
#include "flow/shop_day/level_gains.h"
#include "flow/shop_day/month_rules.h"
#include "flow/shop_day/recovery.h"
#include "gfx/picture.h"
#include "input/waits.h"
#include "platform/random.h"
#include "raid/raid_combat.h"
#include "raid/raid_results.h"
#include "raid/raid_state.h"
#include "raid/raid_steps.h"
#include "raid/raid_view.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/table_ranges.h"
#include "state/value_limits.h"
#include "support/town_fixture.h"

namespace {

// Every int32 field of a record, named by its name and its offset in the record.
struct TIntFields : TScalarVisitor {
  std::vector<std::pair<std::string, int32_t*>> fields;
  void scalar(const char* name, uint32_t offset, int32_t& v) {
    fields.push_back(
        {std::string(name ? name : "element") + "@" + std::to_string(base + offset), &v});
  }
  void scalar(const char*, uint32_t, uint8_t&) {}
  void scalar(const char*, uint32_t, int8_t&) {}
};

template <class R>
std::vector<std::pair<std::string, int32_t*>> intFields(R& record, uint32_t base = 0) {
  TIntFields v;
  v.base = base;
  visitFields(record, v);
  return v.fields;
}

class TSilentView : public TRaidView {
 public:
  bool intro(const TRaidProgress&) override { return true; }
  void panel(TRaidRoom, const TRaidState&) override {}
  void banner(int32_t) override {}
  void lay(TRaidLay, int32_t) override {}
  bool message(const std::string&, int32_t, int32_t, int32_t, bool) override { return true; }
  bool pause() override { return true; }
  bool walk(const TRaidProgress&) override { return true; }
  bool stairs(const TRaidProgress&, bool) override { return true; }
  bool ending(const TRaidProgress&, const std::string&, int32_t) override { return true; }
  bool report(const std::string&) override { return true; }
};

class ValueExtremesTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // The entrance and one room east of it with a monster, a trap and a boxed treasure.
    putRoom(0, 1, 7, 1, 11, 5);
    linkRooms(0, 0, kNorth, 1, kNorth);
    TRoom& room = roomOf(dungeon, 0, 1);
    room.monster = 0;
    hut.placed[0] = 1;
    room.trap = 0;
    room.trap_uses = 3;
    room.box = 0;
    room.treasure = 0;
    rebuildGrid();
    hero.equipped = 1;
    applyEquipment();
    // Three visitors of every kind that fight the room's monster.
    for (int32_t i = 0; i < 3; ++i) {
      TVisitorData& v = visitor_table[static_cast<size_t>(i)];
      v.kind = static_cast<uint8_t>(i + 1);
      v.hp = v.hp_max = 30;
      v.sp = v.sp_max = 5;
      v.attack = v.defence = v.speed = 10;
      v.anger = v.reputation = v.money = 5;
    }
    party_.taken.fill(-1);
    party_.members = {0, 1, 2};
    base_ = saveImage();
  }

  // Whatever the records hold now: a battle against the first roster monster, a raid, the
  // settlement of each ending, the end of a day and a month.
  void playEverything() {
    seedRandom(3);
    TMonsterData m = hut.count > 0 ? hut.monsters[0] : monster_table[0];
    const int32_t sp_start = hero.sp;
    for (int32_t command = 0; command < 4; ++command)
      for (int32_t action = 0; action < 4; ++action) {
        applyHeroTurn(hero, m, heroTurn(hero, command, action, m).result, sp_start);
        applyMonsterTurn(hero, m, monsterTurn(hero, command, action, m).result);
      }
    monsterChoice(m);
    heroActsFirst(hero, m);
    applyVictory(hero, m);
    drawBattleStatus(picture_);
    THeroStatus beaten = hero;
    applyDefeat(beaten);

    TRaidProgress p;
    p.state = raidStart(party_);
    for (int32_t n = 0; n < 400 && p.step < kStepFinished - 1; ++n) ASSERT_TRUE(raidStep(p, view_));
    for (TRaidEnding e : {TRaidEnding::WipedOut, TRaidEnding::Returned, TRaidEnding::Lost}) {
      TRaidState s = raidStart(party_);
      const TRaidSettlement t = settleRaid(s, e);
      raidReport(s, e, t);
      applySettlement(t);
    }
    if (hut.count > 0) raidExchange(hut.monsters[0], visitor_table[0]);

    applyDayTotals();
    dayResultsText();
    resetDayTotals();
    recoverMonsters(hut);
    recoverHero(hero);
    raiseHeroLevel(hero);
    for (int32_t i = 0; i < hut.count; ++i) {
      TMonsterData& r = hut.monsters[static_cast<size_t>(i)];
      if (raiseMonsterLevel(r)) trainMonster(r, i % 5);
    }
    const TMonthCharges c = monthCharges();
    monthText(c, hero.money);
    payMonth(c);
    if (hutExtensionOffered(hero.money, hut)) enlargeHut();
  }

  TPartyData party_;
  std::vector<uint8_t> base_;
  TSilentView view_;
  TPicture picture_{kClientWidth, kClientHeight};
};

TEST_F(ValueExtremesTest, EverySaveNumberLoadsHeldOrIsRefusedAndPlaysSafely) {
  TSaveRecords records;
  ASSERT_TRUE(parseSaveImage(base_, records));
  std::vector<std::pair<std::string, int32_t*>> fields = intFields(records.hero, kSaveHeroOffset);
  for (auto& f : intFields(records.stock, kSaveStockOffset)) fields.push_back(f);
  for (auto& f : intFields(records.dungeon, kSaveDungeonOffset)) fields.push_back(f);
  for (auto& f : intFields(records.hut, kSaveHutOffset)) fields.push_back(f);
  ASSERT_GT(fields.size(), 100u);
  int32_t loaded = 0;
  for (auto& [name, value] : fields) {
    const int32_t was = *value;
    for (int32_t v :
         {INT32_MIN, INT32_MIN + 1, -kFigureLimit - 1, -1, kFigureLimit + 1, INT32_MAX}) {
      SCOPED_TRACE(name + " = " + std::to_string(v));
      *value = v;
      const std::vector<uint8_t> image = saveImageOf(records);
      ASSERT_TRUE(loadImage(base_));
      if (!loadImage(image)) continue;
      ++loaded;
      playEverything();
    }
    *value = was;
  }
  // Most numbers are held rather than refused: a damaged count must not cost the game.
  EXPECT_GT(loaded, static_cast<int32_t>(fields.size()) * 4);
}

// A table value at either end of its range, on the records that use it.
template <class R>
void tryTableExtremes(R& record, const std::function<void()>& play) {
  for (auto& [name, value] : intFields(record)) {
    const int32_t was = *value;
    for (int32_t v :
         {INT32_MIN, -kAmountLimit, -kFigureLimit, kFigureLimit, kAmountLimit, INT32_MAX}) {
      *value = v;
      if (rangeFault(record)) continue;
      SCOPED_TRACE(name + " = " + std::to_string(v));
      play();
    }
    *value = was;
  }
}

TEST_F(ValueExtremesTest, EveryTableNumberThatLoadsPlaysSafely) {
  auto replay = [&] {
    ASSERT_TRUE(loadImage(base_));
    applyEquipment();
    playEverything();
  };
  tryTableExtremes(visitor_table[1], replay);
  tryTableExtremes(item_table[1], replay);
  tryTableExtremes(trap_table[0], replay);
  tryTableExtremes(box_table[0], replay);
  tryTableExtremes(room_kind_table[0], replay);
  // A captured monster is a copy of its table record.
  tryTableExtremes(monster_table[0], [&] {
    ASSERT_TRUE(loadImage(base_));
    hut.monsters[0] = monster_table[0];
    playEverything();
  });
}

}  // namespace
