// The Mac edition's pages of a kanji text laid out at many font sizes in turn, as a user
// trying sizes does: the memory the faces take. Run one size count per process to read its
// peak, e.g. --benchmark_filter=BM_MacKanjiAtManySizes/160.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "mac_bench_page.h"

namespace {

// 3,000 kanji of the first CJK block in a line of 40 each.
NSString KanjiText() {
  std::u16string text;
  for (int i = 0; i < 3000; ++i) {
    text += static_cast<char16_t>(0x4E00 + (i * 7) % 0x5000);
    if (i % 40 == 39) text += u"\r\n";
  }
  return NSString(text.c_str());
}

double MegabytesResident() {
  std::ifstream status("/proc/self/statm");
  long pages = 0, resident = 0;
  status >> pages >> resident;
  return static_cast<double>(resident) * 4096 / (1 << 20);
}

void BM_MacKanjiAtManySizes(benchmark::State& state) {
  const NSString text = KanjiText();
  const auto sizes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int size = 0; size < sizes; ++size) {
      const std::shared_ptr<NSFont> font = NSFont::systemFontOfSize(10 + size * 0.5f);
      std::int32_t position = 0;
      for (std::int32_t number = 1; position != -1; ++number) {
        TextRenderImage page;
        PrepareBenchPage(page, text, font.get());
        position = page.renderingPosition_andPage(position, number);
      }
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
  state.counters["resident_mb"] = MegabytesResident();
}
BENCHMARK(BM_MacKanjiAtManySizes)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
