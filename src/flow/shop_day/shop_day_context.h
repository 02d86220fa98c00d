#pragma once
// What the shop day's states pass on: the services that bring visitors, run raids and play
// scenes (the game's own, or a test's), and the game as it stood when the shop opened.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "state/data_tables.h"
#include "state/state_records.h"
#include "state/table_records.h"

struct TShopDayServices {
  // Chooses and greets the next visitor: -1 when the program stopped, 1 when it was turned away,
  // 0 when it comes in; party_out is set in the last two cases.
  std::function<int32_t(int32_t& party_out)> visitor;
  // Runs one raid of the party: -1 when the program stopped, else 0.
  std::function<int32_t(const TPartyData& party)> raid;
  // Plays a scene of "\data\strenge.adv"; false when the program stopped during it.
  std::function<bool(const std::string& label_cp932)> play;
};

// The game's services: raidVisitor, raidRun and the scene player.
TShopDayServices gameShopDayServices();

// The four saved records and the visitors (raids change them) as the shop opened: a day cut
// short by the window closing is put back, so nothing half-settled stays behind.
struct TShopDaySnapshot {
  THeroStatus hero;
  TStock stock;
  TDungeon dungeon;
  TMonsterHut hut;
  std::array<TVisitorData, kVisitorCapacity> visitors;
};

struct TShopDayContext {
  TShopDayServices services = gameShopDayServices();
  std::optional<TShopDaySnapshot> opened;
};
