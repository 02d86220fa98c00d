// One present of the 792 x 616 window picture: a changed frame is uploaded and shown, an
// unchanged one costs a comparison. Runs on the display in $DISPLAY, else on SDL's
// display-less driver.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backends/sdl/sdl_platform.h"

namespace {

constexpr int32_t kWidth = 792, kHeight = 616;

// The window is created once, on the first call, and both benchmarks share it. If creation fails,
// the null pointer is kept, so later calls give null without trying again and each caller has to
// check for it.
TSdlPlatform* benchWindow() {
  static std::unique_ptr<TSdlPlatform> window = [] {
    const char* display = std::getenv("DISPLAY");
    if ((display == nullptr || *display == '\0') && std::getenv("SDL_VIDEODRIVER") == nullptr) {
      // The variable has to be in place before createWindow starts SDL's video; a driver the user
      // has already chosen is left alone.
      setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    auto p = std::make_unique<TSdlPlatform>();
    if (!p->createWindow("present bench", 100, 100, kWidth, kHeight)) p.reset();
    return p;
  }();
  return window.get();
}

std::vector<uint8_t> pattern(uint8_t seed) {
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 3);
  // Bytes wrap at 256. Seeds 0 and 1 give frames that differ in every byte: at i = 37 they hold 3
  // and 4.
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 7 + seed);
  return frame;
}

void BM_PresentChangedFrame(benchmark::State& state) {
  TSdlPlatform* window = benchWindow();
  if (window == nullptr) {
    state.SkipWithError("no window");
    return;
  }
  state.SetLabel(SDL_GetCurrentVideoDriver());
  const std::vector<uint8_t> frames[2] = {pattern(0), pattern(1)};
  size_t k = 0;
  for (auto _ : state) {
    window->present(frames[k].data(), kWidth, kHeight);
    // Swapping frames makes each present differ from the one before it.
    k ^= 1;
  }
}
BENCHMARK(BM_PresentChangedFrame)->Unit(benchmark::kMicrosecond);

void BM_PresentUnchangedFrame(benchmark::State& state) {
  TSdlPlatform* window = benchWindow();
  if (window == nullptr) {
    state.SkipWithError("no window");
    return;
  }
  state.SetLabel(SDL_GetCurrentVideoDriver());
  const std::vector<uint8_t> frame = pattern(2);
  // This untimed present uploads the frame, so that even the first timed one finds it unchanged.
  window->present(frame.data(), kWidth, kHeight);
  for (auto _ : state) window->present(frame.data(), kWidth, kHeight);
}
BENCHMARK(BM_PresentUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
