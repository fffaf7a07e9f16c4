// The window: its picture, its menus, and the way out: closing it quits.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "cocoa/application.h"
#include "cocoa/qt/panels.h"
#include "cocoa/qt/qt_access.h"
#include "controller_fixture.h"
#include "image_ink.h"
#include "window_png.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QActionOf;
using pw::cocoa::QFontOf;
using pw::cocoa::QStringOf;
using pw::cocoa::QWidgetOf;
using pw::cocoa::QWindowOf;

namespace pw::test {
namespace {

// The preview is rendered before the window is resized and saved, so that the picture shows a laid
// out page next to mixed Japanese and Latin text.
TEST_F(ControllerTest, WindowPicture) {
  c.editArea->setString(NSString(u"吾輩は猫である。名前はまだ無い。\nline 2\nline 3"));
  c.renderPreview(nullptr);
  QWindowOf(*main.window())->resize(900, 460);
  SaveAndCheckWindowPng(QWindowOf(*main.window()), "folimo_mac_window", QSize(900, 460));
  // The panels' views, as a panel shows them.
  for (NSView* view : {c.encodingView, c.prefixView}) {
    QWidget* widget = QWidgetOf(*view);
    // The width is fixed at 360 while the height is the one the view asks for, so a view that
    // gains a control grows in the picture instead of being cut off.
    widget->resize(360, widget->sizeHint().height());
    EXPECT_FALSE(SaveWindowPng(widget, view == c.encodingView ? "folimo_mac_encoding_view"
                                                              : "folimo_mac_prefix_view")
                     .empty());
  }
}

// The real folder panel of Start, with the prefix field below its list.
TEST_F(ControllerTest, FolderPanelPicture) {
  cocoa::QtPanels real;
  // Puts the real panels in place of the fixture's scripted ones until the end of this test.
  const cocoa::ScopedPanels scope(real);
  bool prefixInside = false;
  // The timer has to be set before renderStart, which does not return until the panel is closed.
  // It fires inside the panel's own event loop, where the dialog can be reached as the active
  // modal widget.
  QTimer::singleShot(100, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Has to be read while the panel is open, since the field is hidden again afterwards. If the
    // timer never ran, the flag would stay false and the check below would fail.
    prefixInside =
        QWidgetOf(*c.prefixView)->parentWidget() == dialog && QWidgetOf(*c.prefixView)->isVisible();
    dialog->resize(700, 460);
    EXPECT_FALSE(SaveWindowPng(dialog, "folimo_mac_folder_panel").empty());
    // Cancels the panel, which lets renderStart return without a folder and so without starting a
    // run.
    static_cast<QDialog*>(dialog)->reject();
  });
  c.renderStart(nullptr);
  EXPECT_TRUE(prefixInside);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(c.prefixView->isHidden());
}

TEST_F(ControllerTest, MenusHoldTheCommandsWithTheirKeys) {
  QStringList found;
  // Entries without a shortcut are skipped. The rest are collected in menu order, so the expected
  // list fixes the order of the commands as well as their keys.
  for (QAction* menu : QWindowOf(*main.window())->menuBar()->actions()) {
    for (QAction* action : menu->menu()->actions()) {
      if (!action->shortcut().isEmpty())
        found += action->text() + " " + action->shortcut().toString();
    }
  }
  EXPECT_EQ(found,
            (QStringList{"Quit folimo-mac Ctrl+Q", "New Ctrl+N", "Open Text... Ctrl+O",
                         "Open Background... Ctrl+Shift+O", "Start... Ctrl+R", "Font... Ctrl+T"}));
}

TEST_F(ControllerTest, FontMenuSetsTheTextViewsFontThatThePagesUse) {
  QAction* font = nullptr;
  for (QAction* menu : QWindowOf(*main.window())->menuBar()->actions())
    for (QAction* action : menu->menu()->actions())
      if (action->text() == "Font...") font = action;
  ASSERT_NE(font, nullptr);
  c.editArea->setString("Wg");
  QActionOf(*c.nombleFlag)->trigger();
  // Counts the pixel rows with ink in the leftmost 60 columns. HasInk adds 1 or 0 for a row, and
  // the shown page is fetched anew on each call.
  auto inkHeight = [&] {
    int rows = 0;
    for (int y = 0; y < Shown().height(); ++y) rows += HasInk(Shown(), QRect(0, y, 60, 1));
    return rows;
  };
  const int before = inkHeight();
  // The answers are used in order: the first trigger is cancelled and the second picks 40 points.
  panels.CancelFont().ChooseFont("Liberation Serif", 40);
  font->trigger();
  // Taken after the cancelled panel, so the 12 points checked below show two things: cancelling
  // changed nothing, and the later choice did not alter the font object already handed out.
  const std::shared_ptr<const NSFont> kept = c.editArea->font();
  font->trigger();
  EXPECT_EQ(kept->pointSize(), 12);
  EXPECT_EQ(c.editArea->font()->pointSize(), 40);
  EXPECT_EQ(QFontOf(*c.editArea->font()).family(), QString("Liberation Serif"));
  c.renderPreview(nullptr);
  // Going from 12 to 40 points makes the ink about 3.3 times as high, so a factor of 2 leaves room
  // for rounding to whole pixels.
  EXPECT_GT(inkHeight(), 2 * before);
  ASSERT_EQ(panels.shown.size(), 2u);
  EXPECT_EQ(panels.shown[1].rfind("font ", 0), 0u);
}

// The whole font chosen in the panel reaches the pages: a bold typeface inks more than the
// regular one, and 10.5 lies between 10 and 11 in width and in line pitch.
TEST_F(ControllerTest, TheFontPanelsTypefaceAndFractionalSizeReachThePage) {
  // Three wide letters on four lines add up small differences in advance and pitch, so that half a
  // point is visible in whole pixels at the right and bottom edges.
  c.editArea->setString("WWW\nWWW\nWWW\nWWW");
  c.editArea->setFont(NSFont::fontWithName_size("DejaVu Sans", 10));
  QActionOf(*c.nombleFlag)->trigger();  // no header
  struct Ink {
    QRect bounds;
    long darkness = 0;
  };
  const auto choose = [&](float size, const char* typeface) {
    panels.ChooseFont("DejaVu Sans", size, typeface);
    main.orderFrontFontPanel(nullptr);
    c.renderPreview(nullptr);
    const QImage& page = Shown();
    Ink ink{InkBounds(page)};
    // White adds 0 and black 255 per pixel, with smoothed edges in between, so the sum measures
    // stroke weight even where the bounds hardly differ.
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) ink.darkness += 255 - qGray(page.pixel(x, y));
    return ink;
  };
  // Bold comes first on purpose for the calls that follow: an empty typeface must lead back to
  // Book and not keep the Bold of the font before. The order also fixes the list at the end, where
  // each entry is the font left by the preceding choice, so 11 does not appear.
  const Ink bold = choose(10, "Bold");
  const Ink regular = choose(10, "");
  const Ink fractional = choose(10.5f, "");
  const Ink eleven = choose(11, "");
  EXPECT_EQ(QStringOf(c.editArea->font()->typeface()), QString("Book"));
  EXPECT_GT(bold.darkness, regular.darkness * 5 / 4);
  EXPECT_LT(regular.bounds.right(), fractional.bounds.right());
  EXPECT_LT(fractional.bounds.right(), eleven.bounds.right());
  EXPECT_LT(regular.bounds.bottom(), fractional.bounds.bottom());
  EXPECT_LT(fractional.bounds.bottom(), eleven.bounds.bottom());
  // Each time the panel opened on the font the view had, its typeface and size as they were.
  EXPECT_EQ(panels.shown, (std::vector<std::string>{
                              "font DejaVu Sans, Book, 10", "font DejaVu Sans, Bold, 10",
                              "font DejaVu Sans, Book, 10", "font DejaVu Sans, Book, 10.5"}));
}

// Closing the window does what Quit does, also during a run: the program's event loop ends,
// every page written is a whole JPEG, and none is written after the close.
TEST(MacProgramTest, ClosingTheWindowDuringARunEndsTheProgram) {
  cocoa::ScriptedPanels panels;
  QTemporaryDir dir;
  const auto pages = [&] { return QDir(dir.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name); };
  QStringList atClose;
  QTimer watch, guard;
  bool guardFired = false;
  const NSMainInterface interface([&] {
    auto made = std::make_unique<MainWindow>();
    made->show();
    // The reference stays valid after the window object is moved out at the end of this function,
    // since moving a unique_ptr does not move what it points to.
    MainDialog& c = made->controller();
    c.editArea->setString(MacLines(400));
    // The second argument runs while the scripted panel is up, which is when the prefix is filled
    // in.
    panels.Choose(NSStringFrom(dir.path()),
                  [&c](NSView*) { c.outputPrefix->setStringValue("book"); });
    c.renderStart(nullptr);
    QObject::connect(&watch, &QTimer::timeout, [&, window = QPointer(QWindowOf(*made->window()))] {
      // Waits until three pages exist, so the close falls within the run, and acts once because
      // atClose is filled from then on. The QPointer turns null if the window is destroyed, which
      // stops later ticks from touching it.
      if (!atClose.isEmpty() || !window || pages().size() < 3) return;
      // Listed before the close, so a page added by or after the close makes the later comparison
      // fail.
      atClose = pages();
      window->close();  // as the window's close button does
    });
    watch.start(1);
    return std::unique_ptr<NSObject>(std::move(made));
  });
  guard.setSingleShot(true);
  // Ends the event loop after ten seconds if closing the window did not, so that a failure is
  // reported instead of hanging. The flag tells the two ways out apart.
  QObject::connect(&guard, &QTimer::timeout, [&] {
    guardFired = true;
    NSApplication::terminate(nullptr);
  });
  guard.start(10000);
  const char* argv[] = {"folimo-mac", nullptr};
  EXPECT_EQ(NSApplicationMain(1, argv), 0);
  watch.stop();
  guard.stop();
  EXPECT_FALSE(guardFired);
  ASSERT_GE(atClose.size(), 3);
  // Gives work still queued 100 ms to show itself before the folder is listed again.
  RunEventsFor(100);
  EXPECT_EQ(pages(), atClose);
  for (const QString& name : atClose) {
    QFile file(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // FF D8 and FF D9 are the JPEG start and end markers. A page cut off in the middle of writing
    // would lack the second one, even if a decoder still accepted it.
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8") && bytes.endsWith("\xFF\xD9")) << name.toStdString();
    EXPECT_EQ(QImage::fromData(bytes, "JPEG").size(), QSize(480, 272)) << name.toStdString();
  }
}

}  // namespace
}  // namespace pw::test
