// A text of one unbroken line as a user meets it: opened with Ctrl+O, shown wrapped at the
// editor's width, typed into at its end, previewed with the mouse.
#include <QPlainTextEdit>
#include <QPushButton>

#include "main_window_fixture.h"
#include "pointer_input.h"
#include "user_input.h"
#include "visual_lines.h"

using pw::vcl::QtEditor;
using pw::vcl::QtWidget;

namespace pw::test {
namespace {

TEST_F(MainWindowTest, AnUnbrokenLineOpensShownWrappedTakesTypingAndPreviews) {
  std::string line;
  while (line.size() < std::size_t{1} << 20) line += "abcdefghij";
  dialogs.OpenFile(WriteFile("line.txt", line));
  ASSERT_TRUE(MakeActive(QtWidget(*window)));
  window->Notebook->SetFocus();
  EXPECT_TRUE(Previews([] { KeyStroke(Qt::Key_O, Qt::ControlModifier); }));
  EXPECT_EQ(window->Notebook->Text(), line);
  EXPECT_EQ(Preview(), PageOf(line, 1));
  QPlainTextEdit* editor = QtEditor(*window->Notebook);
  EXPECT_TRUE(LinesFullToTheEdge(*editor));

  KeyStroke(Qt::Key_End, Qt::ControlModifier);
  Keys({"xy"});
  EXPECT_EQ(window->Notebook->Text(), line + "xy");
  EXPECT_TRUE(VisualLines(*editor).back().text.endsWith("xy"));

  auto* preview = static_cast<QPushButton*>(QtWidget(*window->PreviewButton));
  EXPECT_TRUE(Previews([&] { MouseClick(preview, preview->rect().center()); }));
  EXPECT_EQ(Preview(), PageOf(line + "xy", 1));
}

}  // namespace
}  // namespace pw::test
