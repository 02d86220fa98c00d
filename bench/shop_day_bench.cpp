// A whole shop day headless, from opening to the story check: two visitors let in through a
// three-floor dungeon, the results, recovery, a hero and a monster level, and the month's
// settlement with the hut's offer, every wait answered at once under the virtual clock.
// The raids are the game's own: each walks the three floors room by room, springs the trap,
// fights the monster, opens the box and comes back.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "dungeon/corridor_digging.h"
#include "dungeon/floor_model.h"
#include "flow/flow_context.h"
#include "flow/state_table.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/audio.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "scene/adv_vars.h"
#include "state/data_tables.h"
#include "state/day_vars.h"
#include "state/game_state.h"

namespace {

// Any wait for the player gets a left click at once.
THeadlessPlatform* startClickingGame() {
  auto p = std::make_unique<THeadlessPlatform>();
  THeadlessPlatform* hp = p.get();
  installPlatform(std::move(p));
  hp->createWindow("bench", 0, 0, kClientWidth, kClientHeight);
  hp->setKeepFrames(false);  // nobody reads a frame here
  installAudio(makeSilentAudio());
  running = true;
  back_picture = TPicture(kClientWidth, kClientHeight);
  base_picture = TPicture(kClientWidth, kClientHeight);
  setHandlers(windowHandlers());
  hp->setSleepHook([hp](uint32_t) {
    if (hp->pendingEvents() > 0 || !waitingForPlayer()) return;
    hp->setPointer(400, 300);
    TPlatformEvent ev;
    ev.kind = TPlatformEvent::Kind::MouseUp;
    ev.button = TMouseButton::Left;
    ev.x = 400;
    ev.y = 300;
    hp->pushEvent(ev);
  });
  return hp;
}

// Three rooms in a row on every floor, linked in a chain, with stairs from the last room of a
// floor to the first of the next; a trap and a box with a treasure on floor 0, a monster on 1.
void buildThreeFloors(TDungeon& d) {
  constexpr std::array<int32_t, 3> kLeft{1, 7, 13};
  for (int32_t f = 0; f < kFloors; ++f) {
    for (int32_t s = 0; s < 3; ++s) {
      const int32_t x = kLeft[static_cast<size_t>(s)];
      roomOf(d, f, s) = TRoom{x, 1, x + 4, 5, 5, 5, {-1, -1, -1, -1}, 255, 255, 0, 255, 255, 255};
    }
    // Sides run north, west, south, east.
    roomOf(d, f, 0).links[3] = 1;
    roomOf(d, f, 1).links[1] = 0;
    roomOf(d, f, 1).links[3] = 2;
    roomOf(d, f, 2).links[1] = 1;
    if (f > 0) roomOf(d, f, 0).stairs = static_cast<uint8_t>(f - 1);
    if (f + 1 < kFloors) roomOf(d, f, 2).stairs = static_cast<uint8_t>(f + 1);
  }
  TRoom& trapped = roomOf(d, 0, 1);
  trapped.trap = 0;
  trapped.trap_uses = 5;
  trapped.box = 0;
  trapped.treasure = 0;
  roomOf(d, 1, 1).monster = 0;
  rebuildGridOf(d);
}

void BM_WholeShopDay(benchmark::State& state) {
  startClickingGame();
  base_folder = VELMOR_GAME_DIR;
  if (!loadAllTables(base_folder)) {
    state.SkipWithError("the game's data tables are not built");
    return;
  }
  newGame();
  buildThreeFloors(dungeon);
  hut.placed[0] = 1;
  const TDungeon dungeon_start = dungeon;
  const THeroStatus hero_start = hero;
  const TMonsterHut hut_start = hut;
  TFlowContext ctx;
  // The visitors come in without their arrival scenes; the level scenes are skipped, so the
  // measure is the day's own work.
  ctx.shop_day.services.visitor = [](int32_t& party) {
    party = 10;
    return 0;
  };
  ctx.shop_day.services.play = [](const std::string&) { return true; };
  for (auto _ : state) {
    hero = hero_start;
    hero.day = 4;
    hero.exp = 100;
    hero.money = 500;
    hut = hut_start;
    dungeon = dungeon_start;
    hut.monsters[0].exp = 100;
    TMainState s = TMainState::kOpenShop;
    while (running && s != TMainState::kStoryCheck) s = stateEntry(s)->routine(ctx).next;
    benchmark::DoNotOptimize(hero);
  }
}
BENCHMARK(BM_WholeShopDay)->Unit(benchmark::kMillisecond);

}  // namespace
