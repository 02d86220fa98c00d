// Drawing primitives at full-screen size: each must stay well under a millisecond so that
// effects are paced by their waits, never by computing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "gfx/blend.h"
#include "gfx/blend_units.h"
#include "gfx/layout.h"
#include "gfx/picture.h"
#include "gfx/text_draw.h"
#include "text/cp932.h"

namespace {

constexpr int32_t kW = 792, kH = 616;

TPicture screenPicture(uint32_t seed, bool with_white) {
  TPicture p(kW, kH);
  uint32_t v = seed;
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      v = v * 1664525u + 1013904223u;
      const bool white = with_white && ((x / 16 + y / 16) % 3 == 0);
      p.setPixel(x, y,
                 white ? kWhite
                       : TColor{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                                static_cast<uint8_t>(v >> 8)});
    }
  return p;
}

// The yardstick for the blends: one copy of the whole frame, in the same run.
void BM_FrameMemcpy(benchmark::State& state) {
  const TPicture src = screenPicture(1, false);
  TPicture dst = screenPicture(2, false);
  for (auto _ : state) {
    std::memcpy(dst.row(0), src.row(0), src.bytes().size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

// range(0): white key on; range(1): the percent. The source has no white, so with the key on
// every pixel is still blended.
void BM_BlendFullScreen(benchmark::State& state) {
  const TPicture src = screenPicture(1, false);
  TPicture dst = screenPicture(2, false);
  state.SetLabel(blendUnitName(blendUnit()));
  for (auto _ : state) {
    bm_blendDraw(src, dst, {0, 0, kW, kH}, state.range(0) != 0,
                 static_cast<int32_t>(state.range(1)));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BlendFullScreen)
    ->Args({0, 50})
    ->Args({1, 50})
    ->Args({0, 37})
    ->Args({1, 37})
    ->ArgNames({"white_key", "percent"})
    ->Unit(benchmark::kMicrosecond);

// A sprite sheet's look: white holes in blocks that do not line up with any vector width.
TPicture holedPicture() {
  TPicture p = screenPicture(1, false);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x)
      if (((x + 5) / 13 + y / 11) % 3 == 0) p.setPixel(x, y, kWhite);
  return p;
}

void BM_WhiteKeyedBlendFullScreen(benchmark::State& state) {
  const TPicture src = holedPicture();
  TPicture dst = screenPicture(2, false);
  state.SetLabel(blendUnitName(blendUnit()));
  for (auto _ : state) {
    bm_blendDraw(src, dst, {0, 0, kW, kH}, true, static_cast<int32_t>(state.range(0)));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WhiteKeyedBlendFullScreen)
    ->Arg(50)
    ->Arg(37)
    ->ArgName("percent")
    ->Unit(benchmark::kMicrosecond);

void BM_WhiteKeyedFullScreenCopy(benchmark::State& state) {
  const TPicture src = screenPicture(1, true);
  TPicture dst = screenPicture(2, false);
  for (auto _ : state) {
    bm_blendDraw(src, dst, {0, 0, kW, kH}, true, 100);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WhiteKeyedFullScreenCopy)->Unit(benchmark::kMicrosecond);

// The day's status as the central panel shows it: 17 lines at 18 points, white.
std::string statusPanelText() {
  const char* lines[] = {"　1年目 4月 1日",
                         "",
                         "ロスカル・ノア",
                         "LV : 12",
                         "HP : 230/250",
                         "SP : 40/45",
                         "攻撃力 : 35 + (8)",
                         "防御力 : 28 + (5)",
                         "素早さ : 19 + (2)",
                         "経験値 : 57 / 100",
                         "",
                         "装備品 : 古びた指輪",
                         "所持金 : 8450円",
                         "",
                         "ダンジョンのステータス",
                         "お店の評判 : 340+25",
                         "魔王の怒り : 41"};
  std::string text;
  for (const char* l : lines) text += sj(l) + "\r";
  return text;
}

constexpr TRect kCentralPanel{242, 20, 542, 486};

void BM_StatusPanelText(benchmark::State& state) {
  const std::string text = statusPanelText();
  TPicture screen = screenPicture(3, false);
  TFont font;
  font.size = 18;
  font.color = kWhite;
  for (auto _ : state) {
    bm_textDraw(text, kCentralPanel, screen, font);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StatusPanelText)->Unit(benchmark::kMicrosecond);

void BM_StatusPanelEdgeText(benchmark::State& state) {
  const std::string text = statusPanelText();
  TPicture screen = screenPicture(3, false);
  TFont font;
  font.size = 18;
  font.color = kWhite;
  for (auto _ : state) {
    bm_edgeTextDraw(text, kCentralPanel, screen, font, kBlack);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StatusPanelEdgeText)->Unit(benchmark::kMicrosecond);

}  // namespace
