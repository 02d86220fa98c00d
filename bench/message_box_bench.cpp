// Laying out a message box for a scene error that quotes a 100,000-character operand, on a
// 768-pixel screen: what the box shows must be ready well within a second, however long the
// text. Also a box of a few lines, the usual case.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backends/sdl/sdl_message_box_layout.h"

namespace {

std::string sceneError(size_t operand_chars) {
  std::string text =
      "ＡＤＶファイルの命令に誤りがあります。\r\n/game/data/base.adv\r\n3行目：@font ";
  for (size_t i = 0; i < operand_chars; ++i) text += static_cast<char>('a' + i % 26);
  return text + "\r\n文字の大きさは1～200です";
}

void BM_MessageBoxLayoutHugeSceneError(benchmark::State& state) {
  const std::string text = sceneError(100000);
  for (auto _ : state) {
    const TMessageBoxLayout l = layoutMessageBox(text, "ヴェルモア v1.1", 640, 768 - 48);
    benchmark::DoNotOptimize(l.lines.data());
  }
}
BENCHMARK(BM_MessageBoxLayoutHugeSceneError)->Unit(benchmark::kMillisecond);

void BM_MessageBoxLayoutAndPaintHugeSceneError(benchmark::State& state) {
  const std::string text = sceneError(100000);
  for (auto _ : state) {
    const TMessageBoxLayout l = layoutMessageBox(text, "ヴェルモア v1.1", 640, 768 - 48);
    benchmark::DoNotOptimize(paintMessageBox(l, false).data());
  }
}
BENCHMARK(BM_MessageBoxLayoutAndPaintHugeSceneError)->Unit(benchmark::kMillisecond);

void BM_MessageBoxLayoutShortText(benchmark::State& state) {
  for (auto _ : state) {
    const TMessageBoxLayout l = layoutMessageBox("セーブできませんでした。\r/home/player/save0.dat",
                                                 "ヴェルモア v1.1", 640, 720);
    benchmark::DoNotOptimize(l.lines.data());
  }
}
BENCHMARK(BM_MessageBoxLayoutShortText)->Unit(benchmark::kMicrosecond);

}  // namespace
