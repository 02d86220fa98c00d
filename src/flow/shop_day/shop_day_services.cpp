// The game's own services for the shop day.
#include "flow/flow_screen.h"
#include "flow/shop_day/shop_day_context.h"
#include "platform/data_files.h"
#include "raid/raid_run.h"
#include "raid/raid_visitor.h"

// The fields are filled by position: visitor, raid, play. The raid's result becomes a plain
// int32_t because the raid state tests it for a negative value.
TShopDayServices gameShopDayServices() {
  return {
      [](int32_t& party_out) { return raidVisitor(party_out); },
      [](const TPartyData& party) { return static_cast<int32_t>(raidRun(party)); },
      [](const std::string& label) { return playScene(kStrengeScenes, label); },
  };
}
