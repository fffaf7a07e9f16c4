// The editors of folimo and folimo-mac in their shown windows, offscreen, holding a text of
// ordinary lines or one unbroken line of the same size: the text loaded and shown, a key
// typed at its end and shown, and the program's preview and first page of a run, which read
// the whole text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "cocoa/qt/qt_access.h"
#include "main_window.h"
#include "vcl/qt/widgets.h"
#include "windows/mainpanel.h"

using pw::vcl::QtEditor;

namespace {

// state.range(0) megabytes: lines of words ended by CR LF, or, when state.range(1) is 1,
// "abcdefghij" repeated without a break.
std::string EditorText(const benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  const std::string unit = state.range(1) ? "abcdefghij"
                                          : "The quick brown fox jumps over the lazy dog; "
                                            "0123456789.\r\n";
  std::string text;
  text.reserve(bytes + unit.size());
  while (text.size() < bytes) text += unit;
  text.resize(bytes);
  return text;
}

// Waits for what the window does after a change, then paints the editor.
void Show(QPlainTextEdit* editor) {
  QApplication::processEvents();
  benchmark::DoNotOptimize(editor->viewport()->grab());
}

void TypeAtEnd(QPlainTextEdit* editor) {
  editor->moveCursor(QTextCursor::End);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(editor, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(editor, &release);
  Show(editor);
}

// folimo's main window; the text is loaded from a file as File > Open Textfile loads it.
class Folimo {
 public:
  explicit Folimo(const benchmark::State& state) {
    QFile file(folder.filePath("text.txt"));
    const std::string text = EditorText(state);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    window->EditOutputDir->SetText(folder.path().toStdString());
    window->Show();
  }
  ~Folimo() { window->Free(); }

  QPlainTextEdit* Editor() const { return QtEditor(*window->Notebook); }
  void Load() { window->Notebook->Lines.LoadFromFile(folder.filePath("text.txt").toStdString()); }
  void Preview() { window->PreviewButtonClick(window); }
  // Start, then the run's first tick, which writes book001.jpg.
  void FirstPage() {
    window->Button1Click(window);
    window->Timer1Timer(window);
    window->Timer1->SetEnabled(false);
  }

 private:
  QTemporaryDir folder;
  TMainWindow* window = new TMainWindow(nullptr);
};

// folimo-mac's window; the text is put into the text view as Open Text puts the decoded file.
class FolimoMac {
 public:
  explicit FolimoMac(const benchmark::State& state) : text_(EditorText(state).c_str()) {
    window_.show();
  }

  QPlainTextEdit* Editor() {
    return pw::cocoa::QWidgetOf<QPlainTextEdit>(*window_.controller().editArea);
  }
  void Load() { window_.controller().editArea->setString(text_); }
  void Preview() { window_.controller().renderPreview(nullptr); }
  // A run's first tick: the text read, page 1 made and written.
  void FirstPage() {
    const NSString path(folder_.filePath("pg000001.jpg").toStdString().c_str());
    window_.controller().renderingImage_setPage_saveJpeg(0, 1, &path);
  }

 private:
  QTemporaryDir folder_;
  NSString text_;
  class MainWindow window_;  // the class: folimo names its window object MainWindow
};

template <class Window>
void BM_EditorLoad(benchmark::State& state) {
  Window window(state);
  for (auto _ : state) {
    window.Load();
    Show(window.Editor());
  }
}

template <class Window>
void BM_EditorKey(benchmark::State& state) {
  Window window(state);
  window.Load();
  Show(window.Editor());
  for (auto _ : state) TypeAtEnd(window.Editor());
}

// The action after each key typed, so that the text is read anew each time.
template <class Window>
void AfterEachKey(benchmark::State& state, void (Window::*action)()) {
  Window window(state);
  window.Load();
  for (auto _ : state) {
    state.PauseTiming();
    TypeAtEnd(window.Editor());
    state.ResumeTiming();
    (window.*action)();
  }
}

template <class Window>
void BM_EditorPreview(benchmark::State& state) {
  AfterEachKey(state, &Window::Preview);
}

template <class Window>
void BM_EditorFirstPage(benchmark::State& state) {
  AfterEachKey(state, &Window::FirstPage);
}

// 20 MB of lines against one 20 MB line; the 1 and 2 MB lines show how the cost grows.
void Sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"mb", "unbroken"});
  bench->Args({20, 0})->Args({1, 1})->Args({2, 1})->Args({20, 1});
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(BM_EditorLoad, Folimo)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorLoad, FolimoMac)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorKey, Folimo)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorKey, FolimoMac)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorPreview, Folimo)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorPreview, FolimoMac)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorFirstPage, Folimo)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EditorFirstPage, FolimoMac)->Apply(Sizes);

}  // namespace
