// What a scene costs while it waits for a click: a 200-line scene of text and commands, then
// 10 s of "@drawbmp" with no click, in the SDL window, measured as the process's CPU time over
// the wait alone. Runs on the display in $DISPLAY, else on SDL's display-less driver; skipped
// when no window can be opened. The goal is under 1 % of one core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "gfx/screen.h"
#include "input/handlers.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scene/adv_run.h"
#include "scene/adv_source.h"
#include "scene/adv_vars.h"

#if __has_include("platform/backends/sdl/sdl_platform.h")
#include "platform/backends/sdl/sdl_platform.h"
#define VELMOR_BENCH_HAS_SDL 1
#endif

namespace {

[[maybe_unused]] constexpr double kIdleSeconds = 10.0;

[[maybe_unused]] double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 200 lines: a box, a font, arithmetic, jumps and text, then one page that waits.
[[maybe_unused]] std::string benchScene() {
  std::string s =
      "@filename data\n@startline\n@fillcolor 3289650\n"
      "@dialog RGB,0,0,0,rect(20,446,772,606),70\n@font ＭＳ Ｐゴシック,18,16777215,,\n";
  int lines = 5;
  for (int i = 0; lines < 196; ++i) {
    const std::string n = std::to_string(i);
    s += "@hen $num1 =$num1,+,1\n@if $num1,>,1000,s" + n + "\n@slabel if_s" + n + "False\n";
    s += "//ロスカルは帳簿をめくった。" + std::to_string(i) + "ページ目、$num1\n";
    lines += 4;
    if (i % 4 == 3) {
      s += "@outstring\n";
      ++lines;
    }
  }
  s += "//待っている\n@outstring\n@drawbmp\n@endline\n";
  return s;
}

#ifdef VELMOR_BENCH_HAS_SDL
// The SDL window with a call after every sleep, on the game's own thread: the benchmark sees
// when the scene starts to wait and gives it the click that ends it.
class TWatchedSdl : public TSdlPlatform {
 public:
  void sleepMs(uint32_t ms) override {
    TSdlPlatform::sleepMs(ms);
    if (after_sleep) after_sleep();
  }
  std::function<void()> after_sleep;
};
#endif

void BM_SceneClickWait(benchmark::State& state) {
#ifndef VELMOR_BENCH_HAS_SDL
  state.SkipWithError("this build has no SDL backend");
  return;
#else
  const char* display = std::getenv("DISPLAY");
  if ((display == nullptr || *display == '\0') && std::getenv("SDL_VIDEODRIVER") == nullptr)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto owned = std::make_unique<TWatchedSdl>();
  TWatchedSdl& sdl = *owned;
  installPlatform(std::move(owned));
  if (!platform().createWindow("scene wait bench", 100, 100, kClientWidth, kClientHeight)) {
    installPlatform(std::make_unique<THeadlessPlatform>());
    state.SkipWithError("no window");
    return;
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmor_scene_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "data");
  std::vector<uint8_t> stored;
  std::string error;
  if (!advCompileSource(benchScene(), stored, error) ||
      !writeFileAtomic((dir / "data" / "bench.adv").string(), stored)) {
    state.SkipWithError("cannot write the scene");
    return;
  }
  base_folder = dir.string();
  running = true;
  back_picture = TPicture(kClientWidth, kClientHeight);
  base_picture = TPicture(kClientWidth, kClientHeight);

  double cpu = 0, wall = 0;
  for (auto _ : state) {
    double cpu0 = -1;
    auto wall0 = std::chrono::steady_clock::now();
    bool clicked = false;
    sdl.after_sleep = [&] {
      if (clicked || !waitingForPlayer()) return;
      const auto now = std::chrono::steady_clock::now();
      if (cpu0 < 0) {
        cpu0 = processCpuSeconds();
        wall0 = now;
        return;
      }
      if (std::chrono::duration<double>(now - wall0).count() < kIdleSeconds) return;
      cpu += processCpuSeconds() - cpu0;
      wall += std::chrono::duration<double>(now - wall0).count();
      clicked = true;
      TPlatformEvent ev;
      ev.kind = TPlatformEvent::Kind::MouseUp;
      platform().pushEvent(ev);
    };
    TAdvVars vars;
    ADVrun(back_picture, base_picture, vars, "", base_folder + "\\data\\bench.adv");
    sdl.after_sleep = {};
  }
  state.counters["wait_cpu_ms"] = cpu * 1000.0;
  state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0.0;

  std::filesystem::remove_all(dir);
  running = false;
  installPlatform(std::make_unique<THeadlessPlatform>());
#endif
}
BENCHMARK(BM_SceneClickWait)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
