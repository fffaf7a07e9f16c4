// The window: its picture, its menus, and the way out.
#include <QAction>
#include <QMenuBar>

#include "controller_fixture.h"
#include "window_png.h"

namespace pw::test {
namespace {

TEST_F(ControllerTest, WindowPicture) {
  c.editArea->setString(NSString(u"吾輩は猫である。名前はまだ無い。\nline 2\nline 3"));
  c.renderPreview(nullptr);
  main.window()->resize(900, 460);
  SaveAndCheckWindowPng(main.window(), "folimo_mac_window", QSize(900, 460));
  // The panels' views, as a panel shows them.
  for (NSView* view : {c.encodingView, c.prefixView}) {
    QWidget* widget = view->widget();
    widget->resize(360, widget->sizeHint().height());
    EXPECT_FALSE(SaveWindowPng(widget, view == c.encodingView ? "folimo_mac_encoding_view"
                                                              : "folimo_mac_prefix_view")
                     .empty());
  }
}

TEST_F(ControllerTest, MenusHoldTheCommandsWithTheirKeys) {
  QStringList found;
  for (QAction* menu : main.window()->menuBar()->actions()) {
    for (QAction* action : menu->menu()->actions()) {
      if (!action->shortcut().isEmpty())
        found += action->text() + " " + action->shortcut().toString();
    }
  }
  EXPECT_EQ(found, (QStringList{"Quit folimo-mac Ctrl+Q", "New Ctrl+N", "Open Text... Ctrl+O",
                                "Open Background... Ctrl+Shift+O", "Start... Ctrl+R"}));
}

TEST_F(ControllerTest, ClosingTheWindowEndsNoRunAndFreesNothing) {
  c.editArea->setString(MacLines(200));
  Start(dir.path());
  main.window()->close();
  ASSERT_TRUE(RunUntil([&] { return PageFiles(dir.path()).size() >= 2; }));
  c.renderCancel(nullptr);
}

}  // namespace
}  // namespace pw::test
