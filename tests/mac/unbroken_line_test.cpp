// A text of one unbroken line as a user meets it: opened with Ctrl+O, shown wrapped at the
// text view's width, typed into at its end, previewed with the mouse.
#include <QPlainTextEdit>

#include "controller_fixture.h"
#include "pointer_input.h"
#include "visual_lines.h"

namespace pw::test {
namespace {

using pw::cocoa::QWidgetOf;
using pw::cocoa::QWindowOf;

TEST_F(ControllerTest, AnUnbrokenLineOpensShownWrappedTakesTypingAndPreviews) {
  std::string line;
  while (line.size() < std::size_t{1} << 20) line += "abcdefghij";
  panels.Choose(NSStringFrom(WriteFile("line.txt", QByteArray::fromStdString(line))));
  ASSERT_TRUE(MakeActive(QWindowOf(*main.window())));
  auto* editor = QWidgetOf<QPlainTextEdit>(*c.editArea);
  editor->setFocus();
  EXPECT_TRUE(Previews([] { KeyStroke(Qt::Key_O, Qt::ControlModifier); }));
  EXPECT_EQ(c.editArea->string(), NSString(line.c_str()));
  const QImage page = Shown();
  EXPECT_TRUE(HasInk(page, page.rect()));
  EXPECT_TRUE(LinesFullToTheEdge(*editor));

  KeyStroke(Qt::Key_End, Qt::ControlModifier);
  Keys({"xy"});
  EXPECT_EQ(c.editArea->string(), NSString((line + "xy").c_str()));
  EXPECT_TRUE(VisualLines(*editor).back().text.endsWith("xy"));

  QWidget* preview = QWidgetOf(*c.previewButtonItem);
  EXPECT_TRUE(Previews([&] { MouseClick(preview, preview->rect().center()); }));
  EXPECT_EQ(Shown(), page);  // page 1 of the same line
}

}  // namespace
}  // namespace pw::test
