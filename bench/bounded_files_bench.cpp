// What oversized input costs: a page of 10,000 long lines drawn and typed into a text box next
// to a normal page, and a sparse 200 GB save, table and scene refused. Each reports the growth
// of the process's peak resident memory as "peak_rss_mb": the goals are a few milliseconds
// and a few megabytes over the normal page, and a refusal that takes no memory at all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gfx/picture.h"
#include "gfx/text_draw.h"
#include "gfx/text_layout.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scene/adv_codec.h"
#include "scene/adv_run.h"
#include "state/data_tables.h"
#include "state/save_file.h"
#include "text/cp932.h"

namespace {

double peakRssMb() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

std::string page(size_t lines, size_t chars) {
  std::string line;
  for (size_t i = 0; i < chars; ++i) line += sj("あ");
  std::string text;
  for (size_t i = 0; i < lines; ++i) text += line + "\r";
  return text;
}

TFont boxFont() {
  TFont f;
  f.face = sj("ＭＳ Ｐゴシック");
  f.size = 18;
  f.color = {255, 255, 0};
  return f;
}

// The scene's text window (@outstring) and the typed text's layout (@orderstring's frames).
void BM_TextPage(benchmark::State& state) {
  const std::string text = page(static_cast<size_t>(state.range(0)), 400);
  TPicture picture(792, 616);
  picture.font = boxFont();
  const TRect box{20, 446, 772, 606};
  const double before = peakRssMb();
  for (auto _ : state) {
    ADVdrawText(text, box, picture, picture.font);
    bm_textDraw(textShownIn(text, box, picture.font), box, picture, picture.font);
    benchmark::ClobberMemory();
  }
  state.counters["peak_rss_mb"] = peakRssMb() - before;
}
BENCHMARK(BM_TextPage)->Arg(5)->Arg(10000)->ArgName("lines")->Unit(benchmark::kMillisecond);

// Sparse 200 GB files where the game reads a save, a table and a scene.
void BM_RefuseSparseFiles(benchmark::State& state) {
  if (!platformInstalled()) installPlatform(std::make_unique<THeadlessPlatform>());
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("velmor-bench-sparse-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const char* name : {"save0.dat", "boxdata.dat", "base.adv"}) {
    std::ofstream(dir / name, std::ios::binary);
    std::filesystem::resize_file(dir / name, uint64_t{200} << 30);
  }
  const double before = peakRssMb();
  for (auto _ : state) {
    benchmark::DoNotOptimize(loadGame((dir / "save0.dat").string()));
    benchmark::DoNotOptimize(loadDataTable(box_table, (dir / "boxdata.dat").string()));
    std::vector<uint8_t> bytes;
    benchmark::DoNotOptimize(readFileBounded((dir / "base.adv").string(), kAdvFileLimit, bytes));
    static_cast<THeadlessPlatform&>(platform()).clearMessages();
  }
  state.counters["peak_rss_mb"] = peakRssMb() - before;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RefuseSparseFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
