// The main window's editor holding a big text, offscreen: its text handed out as bytes, Qt's
// own plain text of the same document, and a preview, which takes the whole text.
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>

#include "sjis_text.h"
#include "vcl/qt/widgets.h"
#include "windows/mainpanel.h"

using pw::vcl::QtEditor;

namespace {

// A shown main window whose editor holds a mixed text of state.range(0) megabytes.
class WindowWithText {
 public:
  explicit WindowWithText(const benchmark::State& state) {
    window->Show();
    window->Notebook->SetText(MixedSjisText(static_cast<std::size_t>(state.range(0)) << 20));
  }
  ~WindowWithText() { window->Free(); }

  TMainWindow* window = new TMainWindow(nullptr);
};

void BM_EditorText(benchmark::State& state) {
  WindowWithText fixture(state);
  for (auto _ : state) benchmark::DoNotOptimize(fixture.window->Notebook->Text());
}
BENCHMARK(BM_EditorText)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_QtPlainText(benchmark::State& state) {
  WindowWithText fixture(state);
  for (auto _ : state) benchmark::DoNotOptimize(QtEditor(*fixture.window->Notebook)->toPlainText());
}
BENCHMARK(BM_QtPlainText)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Preview(benchmark::State& state) {
  WindowWithText fixture(state);
  for (auto _ : state) fixture.window->PreviewButtonClick(fixture.window);
}
BENCHMARK(BM_Preview)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
