// The Mac edition's page: a full 480x272 page of text made and encoded as JPEG in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "mac_bench_page.h"

namespace {

// Words of ordinary prose with a paragraph break now and then, enough for several pages.
NSString BenchText() {
  static const char* const kWords[] = {"the",  "quick", "brown", "fox",     "jumps",  "over",
                                       "lazy", "dog",   "while", "reading", "pages",  "of",
                                       "a",    "book",  "on",    "small",   "screens"};
  std::string text;
  for (int i = 0; text.size() < 20000; ++i) {
    text += kWords[(i * 7) % 17];
    text += i % 61 == 60 ? "\r\n" : " ";
  }
  return NSString(text.c_str());
}

void BM_MacFullPage(benchmark::State& state) {
  const NSString text = BenchText();
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 12);
  std::size_t bytes = 0;
  for (auto _ : state) {
    TextRenderImage page;
    PrepareBenchPage(page, text, font.get());
    benchmark::DoNotOptimize(page.renderingPosition_andPage(0, 1));
    const std::shared_ptr<NSData> jpeg = page.jpegDataWithCompress(1);
    bytes = jpeg ? jpeg->length() : 0;
  }
  state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MacFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace
