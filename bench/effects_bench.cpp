#include <benchmark/benchmark.h>

#include "gfx/effects.h"
#include "gfx/screen.h"

namespace {

// The status screen darkens its central panel of the full window picture.
void BM_ColorShiftCentralPanel(benchmark::State& state) {
  TPicture picture(kClientWidth, kClientHeight);
  for (int32_t y = 0; y < kClientHeight; ++y)
    for (int32_t x = 0; x < kClientWidth; ++x)
      picture.setPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200});
  const bool skip_white = state.range(0) != 0;
  bool add = false;
  for (auto _ : state) {
    // Alternating directions keep the pixels from settling at 0 or 255.
    bm_colorShift(picture, {242, 20, 542, 486}, 190, 190, 190, add, skip_white);
    add = !add;
    benchmark::DoNotOptimize(picture.row(100)[300]);
  }
}
BENCHMARK(BM_ColorShiftCentralPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
