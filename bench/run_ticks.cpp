// A real run of the main window in the offscreen platform: the window shown, a 1 MB text in
// its editor, Start pressed, and the event loop running until each next page is written.
// ms_per_page is the time between pages; the timer's interval is 10 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

#include "doubles/vcl/scripted_dialogs.h"
#include "sjis_text.h"
#include "windows/mainpanel.h"

namespace {

void BM_RunTicks(benchmark::State& state) {
  QTemporaryDir folder;
  pw::vcl::ScriptedDialogs dialogs;  // a failed page would show its message here
  auto* window = new TMainWindow(nullptr);
  window->Show();
  window->EditOutputDir->SetText(folder.path().toStdString());
  window->Notebook->SetText(MixedSjisText(1000000));
  window->Button1Click(window);

  int pages = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const int page = window->pagenumber;
    while (window->pagenumber == page && window->Timer1->Enabled())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ++pages;
  }
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  state.counters["ms_per_page"] = elapsed.count() / pages;
  if (!dialogs.shown.empty()) state.SkipWithError(dialogs.shown.front().c_str());
  window->Free();
}
BENCHMARK(BM_RunTicks)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
