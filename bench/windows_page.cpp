// The page of the Windows editions: the bare encode, a whole page made, and runs over big texts.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "vcl/jpeg.h"
#include "windows/shared/page_files.h"
#include "windows/shared/page_layout.h"

namespace {

// A 480 x 272 page at the margins a fresh window has.
constexpr PageGeometry kPage{480, 272, 2, 16, 0};

// Half-width text that fills kPage.
std::string PageOfText() {
  std::string text;
  for (int i = 0; text.size() < 1300; ++i) text += static_cast<char>('!' + i % 94);
  return text;
}

std::string TextOfSize(std::size_t bytes) {
  const std::string line = "The quick brown fox jumps over the lazy dog; 0123456789.\r\n";
  std::string text;
  text.reserve(bytes);
  while (text.size() < bytes) text += line;
  text.resize(bytes);
  return text;
}

void BM_JpegEncode(benchmark::State& state) {
  TBitmap page;
  page.SetSize(480, 272);
  TPicture picture;
  DrawBackground(picture, page, nullptr, 480, 272);
  RestText rest(PageOfText());
  RenderPage(rest, 1, *picture.Bitmap()->Canvas(), kPage, nullptr);
  TJPEGImage jpeg;
  jpeg.Assign(*picture.Bitmap());
  jpeg.CompressionQuality = 80;
  for (auto _ : state) benchmark::DoNotOptimize(jpeg.SaveToBytes());
}
BENCHMARK(BM_JpegEncode)->Unit(benchmark::kMicrosecond);

void BM_FullPage(benchmark::State& state) {
  TBitmap pagebitmap;
  pagebitmap.SetSize(480, 272);
  TPicture picture;
  const std::string text = PageOfText();
  // Every page goes to a new file, as in a run.
  const auto folder = std::filesystem::temp_directory_path() / "pagewright-bench-pages";
  std::filesystem::create_directories(folder);
  const TDateTime start = Now();
  int pagenumber = 0;
  for (auto _ : state) {
    DrawBackground(picture, pagebitmap, nullptr, 480, 272);
    RestText rest(text);
    RenderPage(rest, ++pagenumber, *picture.Bitmap()->Canvas(), kPage, nullptr);
    SaveJpeg(*picture.Bitmap(), 80, start, OutputFileName(folder.string(), "book", pagenumber));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullPage)->Unit(benchmark::kMicrosecond);

// The layout alone over every page of a text of state.range(0) megabytes, per page.
void BM_RunLayout(benchmark::State& state) {
  const std::string text = TextOfSize(static_cast<std::size_t>(state.range(0)) << 20);
  TBitmap pagebitmap;
  pagebitmap.SetSize(480, 272);
  TPicture picture;
  picture.Assign(pagebitmap);
  TCanvas& canvas = *picture.Bitmap()->Canvas();
  std::int64_t pages = 0;
  for (auto _ : state) {
    RestText rest(text);
    while (!rest.IsEmpty()) {
      RenderPage(rest, 1, canvas, kPage, nullptr);
      ++pages;
    }
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["per_page"] = benchmark::Counter(
      static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunLayout)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
