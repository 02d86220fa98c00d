// What an idle WaitChoice costs: 10 s of waiting for a click that never comes, in the SDL
// window, measured as the process's CPU time. Runs on the display in $DISPLAY, else on SDL's
// display-less driver; skipped when no window can be opened.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "gfx/layout.h"
#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/hit_rect.h"
#include "input/waits.h"
#include "input/window_handlers.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/backends/sdl/sdl_platform.h"
#include "platform/platform.h"

namespace {

constexpr auto kIdleTime = std::chrono::seconds(10);

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_IdleWaitChoice(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if ((display == nullptr || *display == '\0') && std::getenv("SDL_VIDEODRIVER") == nullptr)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  installPlatform(makeSdlPlatform());
  if (!platform().createWindow("idle wait bench", 100, 100, kClientWidth, kClientHeight)) {
    installPlatform(std::make_unique<THeadlessPlatform>());
    state.SkipWithError("no window");
    return;
  }
  running = true;
  back_picture = TPicture(kClientWidth, kClientHeight);
  back_picture.fill({0, 0, kClientWidth, kClientHeight}, {40, 60, 80});
  EnterRect(menu_rects.data(), 9, kSideMenuRects.data(), 8);
  setHandlers(windowHandlers());

  double cpu = 0, wall = 0;
  for (auto _ : state) {
    // The click that ends the wait comes from another thread after the idle time, the way a
    // sound's end report does; pushEvent is safe from any thread in the SDL backend.
    std::thread clicker([] {
      std::this_thread::sleep_for(kIdleTime);
      TPlatformEvent ev;
      ev.kind = TPlatformEvent::Kind::MouseUp;
      ev.button = TMouseButton::Right;
      platform().pushEvent(ev);
    });
    const double cpu0 = processCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    WaitChoice(0);
    cpu += processCpuSeconds() - cpu0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    clicker.join();
  }
  state.counters["cpu_ms"] = cpu * 1000.0;
  state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0.0;

  running = false;
  installPlatform(std::make_unique<THeadlessPlatform>());
}
BENCHMARK(BM_IdleWaitChoice)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
