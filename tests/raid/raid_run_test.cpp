// Whole raids played headless on the real screen: a seeded walk through a small dungeon to its
// end, the entrance reached only by stairs, and the window closed in the middle.
#include "raid/raid_run.h"

#include <gtest/gtest.h>

#include "dungeon/corridor_digging.h"
#include "dungeon/grid_fixture.h"
#include "platform/json_writer.h"
#include "platform/random.h"
#include "platform/runner_hooks.h"
#include "raid/raid_dump.h"
#include "raid/raid_state.h"
#include "support/town_fixture.h"

namespace {

class RaidRunTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    clearDungeon();
    putRoom(0, 0, 1, 1, 3, 3);
    putRoom(0, 1, 7, 1, 9, 3);
    putRoom(0, 2, 7, 7, 9, 9);
    linkRooms(0, 0, kEast, 1, kWest);
    linkRooms(0, 1, kSouth, 2, kNorth);
    rebuildGrid();

    trap_table[0].name = sj("落とし穴");
    trap_table[0].rate = 100;
    trap_table[0].avoid = 99;
    trap_table[0].damage = 4;
    box_table[0].name = sj("木箱");
    box_table[0].find_rate = 100;
    box_table[0].trap_rate = kBoxHasNoTrap;
    item_table[2].name = sj("銀の杯");
    TRoom& first = roomOf(dungeon, 0, 1);
    first.trap = 0;
    first.trap_uses = 3;
    first.monster = 0;
    hut.monsters[0].hp = hut.monsters[0].hp_max = 30;
    hut.monsters[0].sp = hut.monsters[0].sp_max = 5;
    hut.monsters[0].attack = 10;
    hut.monsters[0].order = 2;
    hut.placed[0] = 1;
    TRoom& second = roomOf(dungeon, 0, 2);
    second.box = 0;
    second.treasure = 2;

    TVisitorData& v = visitor_table[1];
    v.name = sj("ぬすっと");
    v.kind = kVisitorThief;
    v.hp = v.hp_max = 40;
    v.sp = v.sp_max = 12;
    v.attack = 12;
    v.speed = 4;
    v.reputation = 5;
    v.anger = 2;
    v.money = 20;
    party_.id = 0;
    party_.name = sj("こそ泥");
    party_.taken.fill(-1);
    party_.members = {1, -1, -1};
    party_.temper = 2;
  }

  void clicks(size_t n) { answer(std::deque<TAnswer>(n, anyClick())); }

  TPartyData party_;
};

TEST_F(RaidRunTest, ASeededRaidWalksTheDungeonToItsEnd) {
  seedRandom(7);
  clicks(20);
  const TVisitorData before = visitor_table[1];
  EXPECT_EQ(raidRun(party_), kRaidEnded);
  EXPECT_TRUE(running);
  EXPECT_EQ(runningRaid(), nullptr);
  // The introduction and the report wait for a click; nothing else does.
  EXPECT_EQ(answersLeft(), 18u);
  for (const TWaitState& w : seen) EXPECT_EQ(w.kind, TWaitKind::MessageClick);
  // The trap lost at least the use of the way in; the treasure was found and carried off.
  EXPECT_LT(roomOf(dungeon, 0, 1).trap_uses, 3);
  EXPECT_EQ(roomOf(dungeon, 0, 2).treasure, kNone);
  EXPECT_EQ(stock.items[2], 0);
  EXPECT_GT(hut.monsters[0].exp, 0);
  // The sales hold at least the fee; the visitor is back in shape.
  EXPECT_NE(day_sales, 0);
  EXPECT_EQ(visitor_table[1], before);
  EXPECT_EQ(dungeon.floor, 0);
}

TEST_F(RaidRunTest, TheSameSeedPlaysTheSameRaid) {
  std::vector<int32_t> totals[2];
  for (auto& t : totals) {
    SetUp();
    seedRandom(11);
    clicks(5);
    ASSERT_EQ(raidRun(party_), kRaidEnded);
    t = {day_sales, day_anger_change, day_reputation_change, hut.monsters[0].hp,
         roomOf(dungeon, 0, 1).trap_uses};
  }
  EXPECT_EQ(totals[0], totals[1]);
}

TEST_F(RaidRunTest, AnEntranceWithOnlyStairsGoesOnOrTurnsRound) {
  // Stairs down to a room on floor 1 and no corridor: the party takes them and comes back.
  TRoom& entrance = roomOf(dungeon, 0, 0);
  entrance.links.fill(-1);
  roomOf(dungeon, 0, 1).links.fill(-1);
  entrance.stairs = 1;
  putRoom(1, 0, 1, 1, 3, 3);
  roomOf(dungeon, 1, 0).stairs = 0;
  rebuildGrid();
  seedRandom(3);
  clicks(5);
  EXPECT_EQ(raidRun(party_), kRaidEnded);
  EXPECT_EQ(answersLeft(), 3u);

  // Neither stairs nor a corridor: the party turns round at the door.
  entrance.stairs = kNone;
  resetDayTotals();
  clicks(5);
  EXPECT_EQ(raidRun(party_), kRaidEnded);
  EXPECT_EQ(answersLeft(), 3u);
  EXPECT_EQ(day_sales, 2);  // returned on its feet: the fee alone
  EXPECT_EQ(day_reputation_change, -5);
}

// A new game's dungeon, the entrance alone, opens: every party walks in, finds nothing and goes
// back out on its feet, and is settled as a party that came back.
TEST_F(RaidRunTest, TheEntranceAloneSendsEveryPartyBackOutOnItsFeet) {
  newGame();  // the entrance alone, with no corridor and no stairs
  hero.reputation = 250;  // a fee of 52 a visitor
  struct TCase {
    int32_t id;
    uint8_t kind;
    int32_t reputation, anger;  // the party's 獲得評価 and 魔王の怒り
  } cases[] = {
      {0, kVisitorThief, -18, 12},
      {10, kVisitorMonster, -18, -12},
      {20, kVisitorAdventurer, 18, 12},
      {30, kVisitorGuest, 18, 12},
  };
  for (const TCase& c : cases) {
    for (int32_t v = 1; v <= 3; ++v) {
      TVisitorData& m = visitor_table[static_cast<size_t>(v)];
      m = {};
      m.name = sj("来客") + std::to_string(v);
      m.kind = c.kind;
      m.hp = m.hp_max = 20;
      m.sp = m.sp_max = 5;
      m.reputation = 6;
      m.anger = 4;
      m.money = 30;
    }
    party_.id = c.id;
    party_.members = {1, 2, 3};
    resetDayTotals();
    hero.exp = 0;
    seen.clear();
    const auto stock_before = stock;
    const auto dungeon_before = dungeon;
    clicks(3);
    ASSERT_EQ(raidRun(party_), kRaidEnded) << c.id;
    // Two waits: the introduction and the report of a party that came back.
    EXPECT_EQ(answersLeft(), 1u) << c.id;
    ASSERT_EQ(seen.size(), 2u) << c.id;
    const std::string report = toUtf8(seen[1].text);
    EXPECT_EQ(report.rfind("パーティ：", 0), 0u) << report;
    EXPECT_NE(report.find("入手したお金：156円"), std::string::npos) << report;
    EXPECT_NE(report.find("損失アイテム："), std::string::npos) << report;
    EXPECT_EQ(day_sales, 156) << c.id;
    EXPECT_EQ(day_reputation_change, c.reputation) << c.id;
    EXPECT_EQ(day_anger_change, c.anger) << c.id;
    // Fame won teaches the hero: Round(18 x 110 / 41) = 48.
    EXPECT_EQ(hero.exp, c.reputation > 0 ? 48 : 0) << c.id;
    EXPECT_EQ(stock, stock_before) << c.id;
    EXPECT_EQ(dungeon, dungeon_before) << c.id;
  }
}

TEST_F(RaidRunTest, AWindowClosedMidRaidKeepsNothingHalfSettled) {
  // Closed at the report, after the totals were worked out: none of it stays.
  seedRandom(7);
  answer({anyClick(), closeWindow()});
  const auto hero_before = hero;
  const auto stock_before = stock;
  const auto dungeon_before = dungeon;
  const auto hut_before = hut;
  const auto visitors_before = visitor_table;
  EXPECT_EQ(raidRun(party_), kRaidStopped);
  EXPECT_FALSE(running);
  EXPECT_EQ(runningRaid(), nullptr);
  EXPECT_EQ(day_sales, 0);
  EXPECT_EQ(day_anger_change, 0);
  EXPECT_EQ(day_reputation_change, 0);
  EXPECT_EQ(hero, hero_before);
  EXPECT_EQ(stock, stock_before);
  EXPECT_EQ(dungeon, dungeon_before);
  EXPECT_EQ(hut, hut_before);
  EXPECT_EQ(visitors_before, visitor_table);
}

// The runner's "raid" section while the raid waits on its report, and out of the dump after.
TEST_F(RaidRunTest, TheDumpShowsTheRaidWhileItRuns) {
  registerRaidDump();
  std::string json;
  hp->setSleepHook([&](uint32_t) {
    if (hp->pendingEvents() > 0 || !waitingForPlayer()) return;
    const TRaidProgress* p = runningRaid();
    if (p != nullptr && p->step >= kStepWipedOut) {
      EXPECT_TRUE(dumpSectionShown("raid"));
      for (const auto& [name, write] : dumpSections())
        if (name == "raid") {
          TJsonWriter j;
          write(j);
          json = j.str();
        }
    }
    pushClick(400, 300, TMouseButton::Left);
  });
  seedRandom(7);
  ASSERT_EQ(raidRun(party_), kRaidEnded);
  EXPECT_FALSE(dumpSectionShown("raid"));
  for (const char* key : {"\"party\"", "\"visitors\"", "\"hp\"", "\"sp\"", "\"points\"",
                          "\"current\"", "\"target\"", "\"step\"", "\"history\"", "\"path\""})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
}

}  // namespace
