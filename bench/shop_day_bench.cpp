// A whole shop day headless, from opening to the story check: two visitors let in through a
// three-floor dungeon, the results, recovery, a hero and a monster level, and the month's
// settlement with the hut's offer, every wait answered at once under the virtual clock.
// The raid itself is still a placeholder that ends at once, so this measures the day around it.
#include <benchmark/benchmark.h>

#include <memory>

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

void BM_WholeShopDay(benchmark::State& state) {
  startClickingGame();
  base_folder = VELMOR_GAME_DIR;
  if (!loadAllTables(base_folder)) {
    state.SkipWithError("the game's data tables are not built");
    return;
  }
  newGame();
  for (int32_t f = 0; f < kFloors; ++f) roomOf(dungeon, f, 0).stairs = static_cast<uint8_t>(f);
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
    hut.monsters[0].exp = 100;
    TMainState s = TMainState::kOpenShop;
    while (running && s != TMainState::kStoryCheck) s = stateEntry(s)->routine(ctx).next;
    benchmark::DoNotOptimize(hero);
  }
}
BENCHMARK(BM_WholeShopDay)->Unit(benchmark::kMillisecond);

}  // namespace
