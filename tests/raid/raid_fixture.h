#pragma once
// A small dungeon and party for the raid's tests: the entrance and two rooms in a row on floor
// 0, known visitors, and a quiet view that shows nothing, records the messages and can stop
// the program at a chosen wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/corridor_digging.h"
#include "dungeon/grid_fixture.h"
#include "input/waits.h"
#include "raid/raid_state.h"
#include "raid/raid_view.h"
#include "state/data_tables.h"
#include "state/day_vars.h"
#include "state/game_state.h"
#include "text/cp932.h"

class TQuietView : public TRaidView {
 public:
  bool intro(const TRaidProgress&) override { return go(); }
  void panel(TRaidRoom, const TRaidState&) override {}
  void banner(int32_t picture) override { banners.push_back(picture); }
  void lay(TRaidLay, int32_t) override {}
  bool message(const std::string& text, int32_t kind, int32_t, int32_t number, bool) override {
    kinds.push_back(kind);
    texts.push_back(text);
    numbers.push_back(number);
    return go();
  }
  bool pause() override { return go(); }
  bool walk(const TRaidProgress&) override { return go(); }
  bool stairs(const TRaidProgress&, bool) override { return go(); }
  bool ending(const TRaidProgress&, const std::string& line, int32_t) override {
    texts.push_back(line);
    return go();
  }
  bool report(const std::string& text) override {
    texts.push_back(text);
    return go();
  }

  int32_t stop_after = -1;  // the program stops at this wait (counted from 0), -1 never
  std::vector<int32_t> kinds, numbers, banners;
  std::vector<std::string> texts;

 private:
  bool go() {
    if (stop_after >= 0 && waits_++ >= stop_after) running = false;
    return running;
  }
  int32_t waits_ = 0;
};

// Floor 0: the entrance (slot 0) east to room 1, room 1 east to room 2.
inline void smallDungeon() {
  clearDungeon();
  putRoom(0, 0, 1, 1, 3, 3);
  putRoom(0, 1, 7, 1, 9, 3);
  putRoom(0, 2, 13, 1, 15, 3);
  linkRooms(0, 0, kEast, 1, kWest);
  linkRooms(0, 1, kEast, 2, kWest);
  rebuildGrid();
}

inline TVisitorData visitor(const char* name, uint8_t kind, int32_t hp, int32_t sp) {
  TVisitorData v;
  v.name = sj(name);
  v.kind = kind;
  v.hp = v.hp_max = hp;
  v.sp = v.sp_max = sp;
  v.attack = 10;
  v.defence = 0;
  v.speed = 5;
  v.anger = 4;
  v.reputation = 6;
  v.money = 30;
  return v;
}

inline TPartyData partyOf(int32_t id, std::array<int32_t, 3> members, int32_t temper = 3) {
  TPartyData p;
  p.id = id;
  p.name = sj("テスト隊");
  p.taken.fill(-1);
  p.members = members;
  p.temper = temper;
  return p;
}

class RaidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    running = true;
    clearAllTables();
    newGame();
    resetDayTotals();
    smallDungeon();
    hero.reputation = 0;
    visitor_table[1] = visitor("ぬすっと", kVisitorThief, 20, 10);
    visitor_table[2] = visitor("こぶん", kVisitorThief, 20, 10);
    visitor_table[3] = visitor("みならい", kVisitorThief, 20, 10);
  }
  void TearDown() override { running = true; }

  TRaidProgress progressAt(TRaidRoom target, std::array<int32_t, 3> members = {1, 2, 3}) {
    TRaidProgress p;
    p.state = raidStart(partyOf(0, members));
    p.target = target;
    return p;
  }
};
