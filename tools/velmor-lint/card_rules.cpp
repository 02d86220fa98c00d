#include "velmor-lint/card_rules.h"

#include "dungeon/room_contents.h"
#include "screens/monster_card.h"
#include "state/game_state.h"
#include "velmor-lint/lint_tables.h"
#include "velmor-lint/text_fit_report.h"

namespace {

// A monster grown as far as play takes it: four-digit figures, the top level and friendship.
TMonsterData grown(TMonsterData m) {
  m.hp = m.hp_max = m.sp = m.sp_max = 9999;
  m.attack = m.defence = m.speed = 9999;
  m.exp = 99;
  m.level = 99;
  m.friendship = 1000;
  m.feed = 9999;
  m.order = 3;  // "１５０％", as wide as any order
  return m;
}

// A room that holds the monster kind (as the hut's only monster) and the goods given.
TRoom roomWith(int32_t monster_kind, int32_t trap, int32_t box, int32_t treasure) {
  hut = TMonsterHut{};
  TRoom room;
  room.monster = kNone;
  if (monster_kind >= 0) {
    hut.count = 1;
    hut.monsters[0] = grown(monster_table[static_cast<size_t>(monster_kind)]);
    room.monster = 0;
  }
  room.trap = trap >= 0 ? static_cast<uint8_t>(trap) : kNone;
  room.trap_uses = 99;
  room.box = box >= 0 ? static_cast<uint8_t>(box) : kNone;
  room.treasure = treasure >= 0 ? static_cast<uint8_t>(treasure) : kNone;
  room.stairs = 2;
  return room;
}

bool checkRoom(const TRoom& room, TLintReport& report, const std::string& file, size_t entry,
               const std::string& name) {
  for (const TTextBlock& b : roomContentsBlocks(room))
    if (!reportTextCut(report, file, entry, name, "a room's contents screen", b)) return false;
  return reportTextCut(report, file, entry, name, "a room's placement panel", placementBlock(room));
}

template <class R, size_t N>
void checkGoods(std::array<R, N>& table, const std::string& file, TLintReport& report,
                TRoom (*room)(int32_t)) {
  for (size_t k = 0; k < kStoreKinds && k < N; ++k)
    if (!table[k].name.empty())
      checkRoom(room(static_cast<int32_t>(k)), report, file, k, table[k].name);
}

}  // namespace

void checkCards(const TLintInput& in, const TLintFacts&, TLintReport& report) {
  const bool monsters = loadLintTable(in, TTableId::Monster, monster_table);
  const bool goods = loadLintTable(in, TTableId::Box, box_table) &&
                     loadLintTable(in, TTableId::Trap, trap_table) &&
                     loadLintTable(in, TTableId::Item, item_table);
  if (monsters)
    for (size_t k = 0; k < monster_table.size(); ++k) {
      const TMonsterData& m = monster_table[k];
      if (m.name.empty()) continue;
      // The longest status word; the waiting-only list shows none.
      reportTextCut(report, "monsdata.dat", k, m.name, "its monster card",
                    monsterCardBlock(grown(m), sj("　：▼配置中"))) &&
          reportTextCut(report, "monsdata.dat", k, m.name, "its monster card's description",
                        monsterCardDescription(m));
      // A room that holds this monster and the first goods of every kind: the fullest panel.
      const int32_t kind = static_cast<int32_t>(k);
      checkRoom(goods ? roomWith(kind, 0, 0, 0) : roomWith(kind, -1, -1, -1), report,
                "monsdata.dat", k, m.name);
    }
  if (!goods) return;
  checkGoods(trap_table, "trapdata.dat", report, [](int32_t k) { return roomWith(-1, k, -1, -1); });
  checkGoods(box_table, "boxdata.dat", report, [](int32_t k) { return roomWith(-1, -1, k, 0); });
  checkGoods(item_table, "itemdata.dat", report, [](int32_t k) { return roomWith(-1, -1, 0, k); });
}
